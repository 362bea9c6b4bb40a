<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HLConfig</name>
    <message>
        <source>Invalid configuration format</source>
        <translation>Неверный формат конфигурации</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>Не удаётся создать файл: %1</translation>
    </message>
    <message>
        <source>Cannot write to file: %1</source>
        <translation>Не удаётся записать в файл: %1</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
</context>
<context>
    <name>HLErrorMsgBoxIndicator</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>HLLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>ZvDevicesConCtrl</name>
    <message>
        <source>Open modules connection</source>
        <translation>Подключиться к модулям</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close modules connection</source>
        <translation>Отключиться от модулей</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Browse network devices</source>
        <translation>Обзор устройств в сети</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
</context>
</TS>

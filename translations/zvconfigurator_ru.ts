<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>New Configuration</source>
        <translation>Новая конфигурация</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Load Configuration from File...</source>
        <translation>Загрузить конфигурацию из файла...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Configuration to File...</source>
        <translation>Сохранить конфигурацию в файл...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Read All Modules Configuration</source>
        <translation>Считать конфигурацию всех модулей</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Write All Modules Configuration</source>
        <translation>Записать конфигурацию во все модули</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Read Selected Modules Configuration...</source>
        <translation>Считать конфигурацию выбранных модулей...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Write Selected Modules Configuration...</source>
        <translation>Записать конфигурацию в выбранные модули...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+W</source>
        <translation>Ctrl+Shift+W</translation>
    </message>
    <message>
        <source>Reset Selected Modules...</source>
        <translation>Перезапустить выбранные модули...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Firmware Update...</source>
        <translation>Обновление прошивки...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Write firmware from file...</source>
        <translation>Записать прошивку из файла...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Discrete Inputs</source>
        <translation>Дискретные входы</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Discrete outputs</source>
        <translation>Дискретные выходы</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Additional Actions</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
</context>
<context>
    <name>ZvConfigStorage</name>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Сохранение конфигурации</translation>
    </message>
    <message>
        <source>Cannot save configuration to file</source>
        <translation>Не удалось сохранить конфигурацию в файл</translation>
    </message>
    <message>
        <source>Configuration saved successfully</source>
        <translation>Конфигурация успешно сохранена</translation>
    </message>
    <message>
        <source>Load Configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Cannot load configuration from file</source>
        <translation>Не удалось загрузить конфигурацию из файла</translation>
    </message>
</context>
<context>
    <name>ZvDeviceFilterBox</name>
    <message>
        <source>All Modules</source>
        <translation>Все модули</translation>
    </message>
</context>
<context>
    <name>ZvDevicesConStatusWidget</name>
    <message>
        <source>Connection Status</source>
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Подключено: %1</translation>
    </message>
    <message>
        <source>Connection progress: %1</source>
        <translation>Подключаются: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>С ошибкой: %1</translation>
    </message>
    <message>
        <source>Disconnected: %1</source>
        <translation>Не подключено: %1</translation>
    </message>
</context>
<context>
    <name>ZvDevicesConfigTreeWidget</name>
    <message>
        <source>Module type</source>
        <translation>Тип модуля</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Способ подключения</translation>
    </message>
    <message>
        <source>Connection parameters</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
</context>
<context>
    <name>ZvDevicesSelectionDialog</name>
    <message>
        <source>Modules Selection</source>
        <translation>Выбор модулей</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HLChannelDataType</name>
    <message>
        <source>Analog Samples</source>
        <translation>Аналоговые отсчёты</translation>
    </message>
    <message>
        <source>Discrete Samples</source>
        <translation>Дискретные отсчёты</translation>
    </message>
    <message>
        <source>Acquisition Channel</source>
        <translation>Канал измерения</translation>
    </message>
    <message>
        <source>Measurement Channel</source>
        <translation>Канал параметра</translation>
    </message>
    <message>
        <source>Event Channel</source>
        <translation>Канал события</translation>
    </message>
</context>
<context>
    <name>HLConfigChannelDirection</name>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>HLConfigChannelZvAcq</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
</context>
<context>
    <name>HLConfigChannelZvDin</name>
    <message>
        <source>DIN %1</source>
        <translation>DIN %1</translation>
    </message>
</context>
<context>
    <name>HLConfigChannelZvRef</name>
    <message>
        <source>&lt;Local&gt;</source>
        <translation>&lt;Локальный&gt;</translation>
    </message>
</context>
<context>
    <name>HLConfigChannelZvRefEvent</name>
    <message>
        <source>Event %1</source>
        <translation>Событие %1</translation>
    </message>
</context>
<context>
    <name>HLConfigDeviceZv</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Net Name: %1</source>
        <translation>Сетевое имя: %1</translation>
    </message>
</context>
<context>
    <name>HLConfigDevicesCtl</name>
    <message>
        <source>Device #%1 of the file</source>
        <translation>Устройство №%1 в файле</translation>
    </message>
</context>
<context>
    <name>HLConfigModificationTracker</name>
    <message>
        <source>Cannot execute operation</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <source>Cannot execute operation &apos;%1&apos;</source>
        <translation>Не удалось выполнить операцию &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot undo operation &apos;%1&apos;</source>
        <translation>Не удалось отменить операцию &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot redo operation &apos;%1&apos;</source>
        <translation>Не удалось повторить операцию &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Restore last saved configuration</source>
        <translation>Восстановить последнюю сохранённую конфигурацию</translation>
    </message>
</context>
<context>
    <name>HLDeviceClassRovas</name>
    <message>
        <source>Zv Module</source>
        <translation>Модуль Zv</translation>
    </message>
</context>
<context>
    <name>HLDevicesConfigOp</name>
    <message>
        <source>Add device &apos;%1&apos;</source>
        <translation>Добавить устройство &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Change device &apos;%1&apos; reference config&apos;</source>
        <translation>Изменить параметры ссылки устройства &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Change device reference from &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Изменить ссылку устройства с &apos;%1&apos; на &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Remove device &apos;%1&apos;</source>
        <translation>Удалить устройство &apos;%1&apos;</translation>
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
    <name>HLErrors</name>
    <message>
        <source>Device already present in current configuration</source>
        <translation>Устройство уже есть в текущей конфигурации</translation>
    </message>
    <message>
        <source>Device parent not found in current configuration</source>
        <translation>Родительское устройство не найдено в текущей конфигурации</translation>
    </message>
    <message>
        <source>Parent device has not specified child slot</source>
        <translation>У родительского устройства нет указанного дочернего слота</translation>
    </message>
    <message>
        <source>New device has not enough slots for all child devices</source>
        <translation>У нового устройства недостаточно слотов для всех дочерних устройств</translation>
    </message>
    <message>
        <source>There is another device on this tree level with specified name</source>
        <translation>На этом уровне дерева уже есть другое устройство с указанным именем</translation>
    </message>
    <message>
        <source>Invalid configuration format</source>
        <translation>Неверный формат конфигурации</translation>
    </message>
    <message>
        <source>Threre is already other device with same location in current configuration</source>
        <translation>В текущей конфигурации уже есть другое устройство с тем же расположением</translation>
    </message>
    <message>
        <source>Specified device not found in configuration</source>
        <translation>Указанное устройство не найдено в конфигурации</translation>
    </message>
    <message>
        <source>Specified object is already present in configuration</source>
        <translation>Указанный объект уже есть в конфигурации</translation>
    </message>
    <message>
        <source>Invalid configuration object identificator</source>
        <translation>Неверный идентификатор объекта конфигурации</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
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
        <source>Specified device is not found</source>
        <translation>Указанное устройство не найдено</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Невозможно прочитать файл: %1</translation>
    </message>
    <message>
        <source>File is too large: %1</source>
        <translation>Файл слишком велик: %1</translation>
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
<context>
    <name>ZvModulePlugin</name>
    <message>
        <source>Net name: %1</source>
        <translation>Сетевое имя: %1</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
</context>
</TS>

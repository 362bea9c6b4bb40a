<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HLChannelsModel</name>
    <message>
        <source>Change %1 of %2</source>
        <translation>Изменение: %1 — %2</translation>
    </message>
    <message>
        <source>Custom name</source>
        <translation>Пользовательское имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>&lt;Local&gt;</source>
        <translation>&lt;Локальный&gt;</translation>
    </message>
</context>
<context>
    <name>HLDeviceManualAddDialog</name>
    <message>
        <source>Connection check done successfully!</source>
        <translation>Проверка подключения выполнена успешно!</translation>
    </message>
    <message>
        <source>Manual device addition</source>
        <translation>Добавление устройства вручную</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Interface Settings...</source>
        <translation>Сетевые настройки...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
</context>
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
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelSelectionWidget</name>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelsConfigGeneralModel</name>
    <message>
        <source>En</source>
        <translation>Вкл</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelsConfigPhaseTriggerModel</name>
    <message>
        <source>Events Per Revolution</source>
        <translation>Событий на оборот</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Полярность</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelsConfigTransducerModel</name>
    <message>
        <source>Connection Method</source>
        <translation>Способ подключения</translation>
    </message>
    <message>
        <source>DC check: short</source>
        <translation>Контроль КЗ</translation>
    </message>
    <message>
        <source>DC check: open</source>
        <translation>Контроль обрыва</translation>
    </message>
    <message>
        <source>Min meas value</source>
        <translation>Мин. изм. значение</translation>
    </message>
    <message>
        <source>Max meas value</source>
        <translation>Макс. изм. значение</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Коэфф. преобразования</translation>
    </message>
    <message>
        <source>Min valid</source>
        <translation>Мин. допустимое</translation>
    </message>
    <message>
        <source>Max valid</source>
        <translation>Макс. допустимое</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelsConfigWidget</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Phase Trigger</source>
        <translation>Отметчик фазы</translation>
    </message>
    <message>
        <source>Transducer</source>
        <translation>Датчик</translation>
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
    <name>ZvDeviceConfigSelectionDialog</name>
    <message>
        <source>Module Selection</source>
        <translation>Выбор модуля</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
</context>
<context>
    <name>ZvDeviceFilterBox</name>
    <message>
        <source>All Modules</source>
        <translation>Все модули</translation>
    </message>
    <message>
        <source>&lt;Local&gt;</source>
        <translation>&lt;Локальный&gt;</translation>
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
    <name>ZvDevicesConfigTreeModel</name>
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
        <source>Connection...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>Тип модуля</translation>
    </message>
</context>
<context>
    <name>ZvDevicesConfigTreeWidget</name>
    <message>
        <source>Device removal</source>
        <translation>Удаление устройства</translation>
    </message>
    <message>
        <source>Remove selected device and all associated parameters from current configuration?</source>
        <translation>Удалить выбранное устройство и все связанные с ним параметры из текущей конфигурации?</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Change device reference</source>
        <translation>Изменить подключение устройства</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Удалить устройство</translation>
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
<context>
    <name>ZvDinChannelsConfigModel</name>
    <message>
        <source>En</source>
        <translation>Вкл</translation>
    </message>
</context>
<context>
    <name>ZvDoutChannelsConfigModel</name>
    <message>
        <source>Control Event</source>
        <translation>Управляющее событие</translation>
    </message>
    <message>
        <source>Reset Event</source>
        <translation>Событие сброса</translation>
    </message>
    <message>
        <source>The event %1 no longer exists: choose another event or reset the choice.</source>
        <translation>Событие %1 больше не существует: выберите другое событие или сбросьте выбор.</translation>
    </message>
    <message>
        <source>En</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Normal State</source>
        <translation>Нормальное состояние</translation>
    </message>
    <message>
        <source>Initial State</source>
        <translation>Начальное состояние</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Latching</source>
        <comment>Param</comment>
        <translation>Фиксация</translation>
    </message>
    <message>
        <source>Non-Latching</source>
        <translation>Без фиксации</translation>
    </message>
    <message>
        <source>Latching</source>
        <comment>Value</comment>
        <translation>С фиксацией</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>High-power relays are kept in the configuration but are not written to the module: the module&apos;s configuration image has no record for them.</source>
        <translation>Мощные реле хранятся в конфигурации, но не записываются в модуль: в образе конфигурации модуля для них нет записей.</translation>
    </message>
</context>
<context>
    <name>ZvEventChannelSelectionDialog</name>
    <message>
        <source>Event Selection</source>
        <translation>Выбор события</translation>
    </message>
</context>
<context>
    <name>ZvEventChannelSelectionModel</name>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>ZvEventChannelSelectionWidget</name>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
</context>
<context>
    <name>ZvModuleManualAddIpAddrConfigWidget</name>
    <message>
        <source>IP Connection Parameters</source>
        <translation>Параметры подключения по IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Время ожидания подключения</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
</context>
<context>
    <name>ZvModuleManualAddNetSvcConfigWidget</name>
    <message>
        <source>Network Name Connection Parameters</source>
        <translation>Параметры подключения по сетевому имени</translation>
    </message>
    <message>
        <source>Device network name</source>
        <translation>Сетевое имя устройства</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Время ожидания подключения</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
</context>
<context>
    <name>ZvModuleManualAddWidget</name>
    <message>
        <source>Module modifications</source>
        <translation>Модификации модуля</translation>
    </message>
    <message>
        <source>Connection Method</source>
        <translation>Способ подключения</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
</context>
</TS>

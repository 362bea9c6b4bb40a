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
    <name>HLDeviceConBaseModel</name>
    <message>
        <source>Devices tree</source>
        <translation>Дерево устройств</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>%1! %2.</source>
        <translation>%1! %2.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Device is present in configuration</source>
        <translation>Устройство есть в конфигурации</translation>
    </message>
    <message>
        <source>Device reference mismatch in configuration</source>
        <translation>В конфигурации указано другое подключение устройства</translation>
    </message>
    <message>
        <source>In configuration</source>
        <translation>В конфигурации</translation>
    </message>
    <message>
        <source>Reference mismatch</source>
        <translation>Другое подключение</translation>
    </message>
    <message>
        <source>Not in configuration</source>
        <translation>Нет в конфигурации</translation>
    </message>
</context>
<context>
    <name>HLDeviceConChangeRefModel</name>
    <message>
        <source>Detected devices</source>
        <translation>Обнаруженные устройства</translation>
    </message>
</context>
<context>
    <name>HLDeviceConfigStateModel</name>
    <message>
        <source>Detected</source>
        <translation>Обнаружено</translation>
    </message>
    <message>
        <source>Not detected</source>
        <translation>Не обнаружено</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Detected more than once</source>
        <translation>Обнаружено несколько раз</translation>
    </message>
    <message>
        <source>Device not detected</source>
        <translation>Устройство не обнаружено</translation>
    </message>
    <message>
        <source>Autodetect not supported</source>
        <translation>Автообнаружение не поддерживается</translation>
    </message>
    <message>
        <source>More than one device correspond to this config record</source>
        <translation>Этой записи конфигурации соответствует более одного устройства</translation>
    </message>
    <message>
        <source>Devices tree</source>
        <translation>Дерево устройств</translation>
    </message>
    <message>
        <source>Detection state</source>
        <translation>Состояние обнаружения</translation>
    </message>
</context>
<context>
    <name>HLDeviceListSyncChangeRefDialog</name>
    <message>
        <source>Device reference change</source>
        <translation>Изменение подключения устройства</translation>
    </message>
</context>
<context>
    <name>HLDeviceListSyncDialog</name>
    <message>
        <source>Device List Synchronization</source>
        <translation>Синхронизация списка устройств</translation>
    </message>
    <message>
        <source>Devices from configuration</source>
        <translation>Устройства из конфигурации</translation>
    </message>
    <message>
        <source>Detected devices</source>
        <translation>Обнаруженные устройства</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Add checked detected devices</source>
        <translation>Добавить отмеченные обнаруженные устройства</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Change device reference...</source>
        <translation>Изменить подключение устройства...</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Change device reference</source>
        <translation>Изменить подключение устройства</translation>
    </message>
    <message>
        <source>Remove Selected Devices</source>
        <translation>Удалить выбранные устройства</translation>
    </message>
    <message>
        <source>Refresh connected device list</source>
        <translation>Обновить список подключённых устройств</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Remove all not detected devices</source>
        <translation>Удалить все необнаруженные устройства</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Del</source>
        <translation>Ctrl+Shift+Del</translation>
    </message>
    <message>
        <source>Device Interface Settings...</source>
        <translation>Сетевые настройки устройства...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Remove all selected devices and all associated parameters from current configuration?</source>
        <translation>Удалить все выбранные устройства и все связанные с ними параметры из текущей конфигурации?</translation>
    </message>
    <message>
        <source>Remove all not detected devices and all associated parameters from current configuration?</source>
        <translation>Удалить все необнаруженные устройства и все связанные с ними параметры из текущей конфигурации?</translation>
    </message>
    <message>
        <source>Devices removal</source>
        <translation>Удаление устройств</translation>
    </message>
    <message>
        <source>Device reference change</source>
        <translation>Изменение подключения устройства</translation>
    </message>
    <message>
        <source>Parent device is not present in current configuration!</source>
        <translation>Родительского устройства нет в текущей конфигурации!</translation>
    </message>
    <message>
        <source>Add parent device to configuration?</source>
        <translation>Добавить родительское устройство в конфигурацию?</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Добавление устройств</translation>
    </message>
    <message>
        <source>Remove devices</source>
        <translation>Удаление устройств</translation>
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
    <name>LogicalSchemeView</name>
    <message>
        <source>Connect...</source>
        <translation>Подключить...</translation>
    </message>
    <message>
        <source>Insert element...</source>
        <translation>Вставить элемент...</translation>
    </message>
    <message>
        <source>Remove all connected elements</source>
        <translation>Удалить все подключённые элементы</translation>
    </message>
    <message>
        <source>Remove one connected element</source>
        <translation>Удалить один подключённый элемент</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Подключить %1</translation>
    </message>
    <message>
        <source>Inserted element has no inputs.</source>
        <translation>У вставляемого элемента нет входов.</translation>
    </message>
    <message>
        <source>All connected to selected input elements would be removed!</source>
        <translation>Все элементы, подключённые к выбранному входу, будут удалены!</translation>
    </message>
    <message>
        <source>Proceed with operation?</source>
        <translation>Продолжить операцию?</translation>
    </message>
    <message>
        <source>Element insertion</source>
        <translation>Вставка элемента</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Вставить %1</translation>
    </message>
    <message>
        <source>Elements removal</source>
        <translation>Удаление элементов</translation>
    </message>
    <message>
        <source>Do you want to remove ALL connected to this input elements?</source>
        <translation>Удалить ВСЕ элементы, подключённые к этому входу?</translation>
    </message>
    <message>
        <source>Remove elements</source>
        <translation>Удалить элементы</translation>
    </message>
    <message>
        <source>Element removal</source>
        <translation>Удаление элемента</translation>
    </message>
    <message>
        <source>Do you want to remove one connected to this input element?</source>
        <translation>Удалить один элемент, подключённый к этому входу?</translation>
    </message>
    <message>
        <source>Removed element has more than one connected input.</source>
        <translation>У удаляемого элемента подключено больше одного входа.</translation>
    </message>
    <message>
        <source>All elements connected not to first input would be removed!</source>
        <translation>Все элементы, подключённые не к первому входу, будут удалены!</translation>
    </message>
    <message>
        <source>Remove element</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Choose the measurement of a condition</source>
        <translation>Выбрать измерение условия</translation>
    </message>
    <message>
        <source>Change the condition</source>
        <translation>Изменить условие</translation>
    </message>
    <message>
        <source>Rename event</source>
        <translation>Переименовать событие</translation>
    </message>
    <message>
        <source>Enable event</source>
        <translation>Включить событие</translation>
    </message>
    <message>
        <source>Disable event</source>
        <translation>Отключить событие</translation>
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
    <message>
        <source>Export report...</source>
        <translation>Экспорт отчёта...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>Show commissioning log</source>
        <translation>Показать журнал пусконаладки</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
</context>
<context>
    <name>MeasConditionElementWidget</name>
    <message>
        <source>&lt;Not selected&gt;</source>
        <translation>&lt;Не выбрано&gt;</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
</context>
<context>
    <name>SchemeConnectDialog</name>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
</context>
<context>
    <name>SchemeEventRootElementWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelConfigParamType</name>
    <message numerus="yes">
        <source>Change the type of %1 to %2?

%n measurement condition(s) of the events refer to measurements this type does not have and will lose the reference.</source>
        <translation>
            <numerusform>Изменить тип канала %1 на %2?

%n условие событий ссылается на измерения, которых у этого типа нет, и потеряет ссылку.</numerusform>
            <numerusform>Изменить тип канала %1 на %2?

%n условия событий ссылаются на измерения, которых у этого типа нет, и потеряют ссылку.</numerusform>
            <numerusform>Изменить тип канала %1 на %2?

%n условий событий ссылаются на измерения, которых у этого типа нет, и потеряют ссылку.</numerusform>
        </translation>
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
    <message>
        <source>Min valid is at or above Max valid: no signal would count as valid.</source>
        <translation>Мин. допустимое не меньше макс. допустимого: ни один сигнал не будет считаться допустимым.</translation>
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
    <name>ZvCommissioningLogDialog</name>
    <message>
        <source>Commissioning Log</source>
        <translation>Журнал пусконаладки</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>&amp;Модуль:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Read the log again (%1)</source>
        <translation>Прочитать журнал заново (%1)</translation>
    </message>
    <message>
        <source>All modules</source>
        <translation>Все модули</translation>
    </message>
    <message>
        <source>Lines shown: %1</source>
        <translation>Показано строк: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>повреждённых: %1</translation>
    </message>
    <message>
        <source>A line could not be added to the log: %1</source>
        <translation>Не удалось добавить строку в журнал: %1</translation>
    </message>
    <message>
        <source>No operation on a module has been logged yet</source>
        <translation>Операций с модулями в журнале пока нет</translation>
    </message>
</context>
<context>
    <name>ZvCommissioningLogModel</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Образ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Boot mode</source>
        <translation>Режим загрузчика</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреждена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 bytes, CRC %2</source>
        <translation>%1 байт, CRC %2</translation>
    </message>
    <message>
        <source>File %1 (version %2)</source>
        <translation>Файл %1 (версия %2)</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
</context>
<context>
    <name>ZvConfigCheckAction</name>
    <message>
        <source>Check Configuration</source>
        <translation>Проверка конфигурации</translation>
    </message>
    <message>
        <source>List the problems of the configuration: broken references, reversed ranges, open event schemes, clashing addresses</source>
        <translation>Показать ошибки конфигурации: неверные ссылки, перепутанные границы диапазонов, незамкнутые схемы событий, совпадающие адреса</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message numerus="yes">
        <source>The configuration has %n error(s):</source>
        <translation>
            <numerusform>В конфигурации %n ошибка:</numerusform>
            <numerusform>В конфигурации %n ошибки:</numerusform>
            <numerusform>В конфигурации %n ошибок:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the configuration to the modules anyway?</source>
        <translation>Всё равно записать конфигурацию в модули?</translation>
    </message>
</context>
<context>
    <name>ZvConfigCheckModel</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
</context>
<context>
    <name>ZvConfigCheckWindow</name>
    <message>
        <source>Check Configuration</source>
        <translation>Проверка конфигурации</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Перейти</translation>
    </message>
    <message>
        <source>Show the item of the current row in its editor (Return, double click)</source>
        <translation>Показать элемент текущей строки в его редакторе (Enter, двойной щелчок)</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <source>Errors: %1, warnings: %2.</source>
        <translation>Ошибок: %1, предупреждений: %2.</translation>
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
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The module&apos;s own name, shown everywhere in place of its type and address (F2 to edit)</source>
        <translation>Собственное имя модуля, показываемое везде вместо его типа и адреса (F2 — изменить)</translation>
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
    <message>
        <source>Rename Module</source>
        <translation>Переименовать модуль</translation>
    </message>
    <message>
        <source>Rename Module (F2)</source>
        <translation>Переименовать модуль (F2)</translation>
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
    <name>ZvEventsConfigHeaderModel</name>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>ZvEventsConfigHeaderWidget</name>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <source>Remove Event</source>
        <translation>Удалить событие</translation>
    </message>
    <message>
        <source>Select Event</source>
        <translation>Выбрать событие</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <source>Remove event &quot;%1&quot; from current configuration?</source>
        <translation>Удалить событие «%1» из текущей конфигурации?</translation>
    </message>
    <message numerus="yes">
        <source>%n relay event reference(s) point to it and will be cleared.</source>
        <translation>
            <numerusform>%n ссылка реле на это событие будет сброшена.</numerusform>
            <numerusform>%n ссылки реле на это событие будут сброшены.</numerusform>
            <numerusform>%n ссылок реле на это событие будут сброшены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Event removal</source>
        <translation>Удаление события</translation>
    </message>
    <message>
        <source>Remove event</source>
        <translation>Удалить событие</translation>
    </message>
</context>
<context>
    <name>ZvMeasChannelSelectionDialog</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Выбор измерения</translation>
    </message>
</context>
<context>
    <name>ZvMeasChannelSelectionWidget</name>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigAddCtl</name>
    <message>
        <source>Add measurement...</source>
        <translation>Добавить измерение...</translation>
    </message>
    <message>
        <source>Remove measurements</source>
        <translation>Удалить измерения</translation>
    </message>
    <message>
        <source>Add measurement</source>
        <translation>Добавить измерение</translation>
    </message>
    <message>
        <source>Remove selected measurement from current configuration?</source>
        <translation>Удалить выбранное измерение из текущей конфигурации?</translation>
    </message>
    <message>
        <source>Remove all selected measurements (total %1) from current configuration?</source>
        <translation>Удалить все выбранные измерения (всего %1) из текущей конфигурации?</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement condition(s) of the events refer to them and will lose the reference.</source>
        <translation>
            <numerusform>Ссылки на удаляемые измерения будут потеряны в %n условии измерения в событиях.</numerusform>
            <numerusform>Ссылки на удаляемые измерения будут потеряны в %n условиях измерения в событиях.</numerusform>
            <numerusform>Ссылки на удаляемые измерения будут потеряны в %n условиях измерения в событиях.</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements removal</source>
        <translation>Удаление измерений</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigAddDialog</name>
    <message>
        <source>New measurement addition</source>
        <translation>Добавление нового измерения</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Тип измерения</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigBaseModel</name>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Изм.</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigGeneralModel</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>nX</source>
        <translation>nX</translation>
    </message>
    <message>
        <source>dB Scale</source>
        <translation>Шкала дБ</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Clamp value</source>
        <translation>Знач. фиксации</translation>
    </message>
    <message>
        <source>The value lies outside %1 to %2.</source>
        <translation>Значение вне диапазона от %1 до %2.</translation>
    </message>
    <message>
        <source>The minimum is above the maximum.</source>
        <translation>Минимум больше максимума.</translation>
    </message>
    <message>
        <source>Change threshold</source>
        <translation>Порог изменения</translation>
    </message>
    <message>
        <source>Trip Multiply</source>
        <translation>Умножение уставок</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>ФНЧ</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>ФВЧ</translation>
    </message>
    <message>
        <source>The frequency lies outside %1 to %2.</source>
        <translation>Частота вне диапазона от %1 до %2.</translation>
    </message>
    <message>
        <source>The high-pass frequency is at or above the low-pass frequency.</source>
        <translation>Частота ФВЧ больше или равна частоте ФНЧ.</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigSetpointDialog</name>
    <message>
        <source>Setpoint configuration</source>
        <translation>Настройка уставки</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Upper Level</source>
        <translation>Верхний уровень</translation>
    </message>
    <message>
        <source>Under Level</source>
        <translation>Нижний уровень</translation>
    </message>
    <message>
        <source>Upper level</source>
        <translation>Верхний уровень</translation>
    </message>
    <message>
        <source>Upper hysteresis</source>
        <translation>Гистерезис верхнего уровня</translation>
    </message>
    <message>
        <source>Under level</source>
        <translation>Нижний уровень</translation>
    </message>
    <message>
        <source>Under hysteresis</source>
        <translation>Гистерезис нижнего уровня</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The under level must be below the upper level.</source>
        <translation>Нижний уровень должен быть ниже верхнего.</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigSetpointsModel</name>
    <message>
        <source>Alert</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Опасность</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
</context>
<context>
    <name>ZvMeasConfigWidget</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Уставки</translation>
    </message>
</context>
<context>
    <name>ZvMeasGroupTypeSelectionModel</name>
    <message>
        <source>Measurement Type</source>
        <translation>Тип измерения</translation>
    </message>
</context>
<context>
    <name>ZvModuleAddressChecker</name>
    <message>
        <source>Not 0.0.0.0, 255.255.255.255 or a multicast address (224.0.0.0 … 239.255.255.255)</source>
        <translation>Не 0.0.0.0, не 255.255.255.255 и не групповой адрес (224.0.0.0 … 239.255.255.255)</translation>
    </message>
</context>
<context>
    <name>ZvModuleInfoWidget</name>
    <message>
        <source>Module type:</source>
        <translation>Тип модуля:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Версия прошивки:</translation>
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
<context>
    <name>ZvModulesCompareAction</name>
    <message>
        <source>Compare with Modules...</source>
        <translation>Сравнить с модулями...</translation>
    </message>
    <message>
        <source>Read the connected modules and show how they differ from the document</source>
        <translation>Прочитать подключённые модули и показать их отличия от конфигурации</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
</context>
<context>
    <name>ZvModulesCompareDialog</name>
    <message>
        <source>Compare with Modules</source>
        <translation>Сравнение с модулями</translation>
    </message>
    <message>
        <source>&amp;Modules:</source>
        <translation>&amp;Модули:</translation>
    </message>
    <message>
        <source>&amp;Differences (document → module):</source>
        <translation>&amp;Отличия (конфигурация → модуль):</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>In the document</source>
        <translation>В конфигурации</translation>
    </message>
    <message>
        <source>In the module</source>
        <translation>В модуле</translation>
    </message>
    <message>
        <source>&amp;Write Document to Module</source>
        <translation>&amp;Записать в модуль</translation>
    </message>
    <message>
        <source>Write the document&apos;s configuration into the selected module</source>
        <translation>Записать конфигурацию документа в выбранный модуль</translation>
    </message>
    <message>
        <source>&amp;Take Module into Document</source>
        <translation>&amp;Взять из модуля</translation>
    </message>
    <message>
        <source>Replace the document&apos;s configuration of the selected module by the module&apos;s (undoable)</source>
        <translation>Заменить конфигурацию выбранного модуля в документе конфигурацией из модуля (можно отменить)</translation>
    </message>
    <message>
        <source>&amp;Read Again</source>
        <translation>&amp;Прочитать снова</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Совпадает</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No modules are connected. Open the modules connection (Ctrl+E), then read again.</source>
        <translation>Нет подключённых модулей. Подключитесь к модулям (Ctrl+E) и прочитайте снова.</translation>
    </message>
    <message>
        <source>Another operation is running; read again when it has ended.</source>
        <translation>Выполняется другая операция; прочитайте снова, когда она завершится.</translation>
    </message>
    <message>
        <source>Every module holds the document&apos;s configuration.</source>
        <translation>Все модули содержат конфигурацию документа.</translation>
    </message>
    <message>
        <source>Take module configuration into document</source>
        <translation>Взять конфигурацию из модуля</translation>
    </message>
    <message>
        <source>Reading the modules&apos; configuration...</source>
        <translation>Чтение конфигурации модулей...</translation>
    </message>
    <message>
        <source>Different (%1)</source>
        <translation>Отличается (%1)</translation>
    </message>
    <message>
        <source>Modules that differ from the document: %1.</source>
        <translation>Модулей, отличающихся от конфигурации: %1.</translation>
    </message>
    <message>
        <source>Modules that could not be read: %1.</source>
        <translation>Модулей, которые не удалось прочитать: %1.</translation>
    </message>
</context>
<context>
    <name>ZvReportExportAction</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Страница HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>Working configuration</source>
        <translation>Рабочая конфигурация</translation>
    </message>
    <message>
        <source>%1 (with unsaved changes)</source>
        <translation>%1 (с несохранёнными изменениями)</translation>
    </message>
    <message>
        <source>Cannot export the report</source>
        <translation>Не удалось экспортировать отчёт</translation>
    </message>
    <message numerus="yes">
        <source>The report of %n module(s) has been saved to %1.</source>
        <translation>
            <numerusform>Отчёт о %n модуле сохранён в %1.</numerusform>
            <numerusform>Отчёт о %n модулях сохранён в %1.</numerusform>
            <numerusform>Отчёт о %n модулях сохранён в %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZvReportExportTask</name>
    <message>
        <source>Export report</source>
        <translation>Экспорт отчёта</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BoolBoxEditorDelegate</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ConfDiffNames</name>
    <message>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <source>DIN %1</source>
        <translation>DIN %1</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>measurement %1</source>
        <translation>измерение %1</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Событие %1</translation>
    </message>
</context>
<context>
    <name>ConfDiffRecorder</name>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>ConfigChecker</name>
    <message>
        <source>The module has no address: it cannot be reached</source>
        <translation>У модуля нет адреса: к нему нельзя подключиться</translation>
    </message>
    <message>
        <source>Module %1 (%2) has the same address %3</source>
        <translation>У модуля %1 (%2) тот же адрес %3</translation>
    </message>
    <message>
        <source>Module %1 (%2) has the same network name &quot;%3&quot;</source>
        <translation>У модуля %1 (%2) то же сетевое имя «%3»</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Min valid %1 is above max valid %2</source>
        <translation>Мин. допустимое %1 больше макс. допустимого %2</translation>
    </message>
    <message>
        <source>The high-pass filter %1 is not below the low-pass filter %2</source>
        <translation>ФВЧ %1 не ниже ФНЧ %2</translation>
    </message>
    <message>
        <source>The minimum %1 is above the maximum %2</source>
        <translation>Минимум %1 больше максимума %2</translation>
    </message>
    <message>
        <source>Alert setpoint</source>
        <translation>Уставка предупреждения</translation>
    </message>
    <message>
        <source>Danger setpoint</source>
        <translation>Уставка опасности</translation>
    </message>
    <message>
        <source>The under level %1 is not below the upper level %2 (%3)</source>
        <translation>Нижний уровень %1 не ниже верхнего уровня %2 (%3)</translation>
    </message>
    <message>
        <source>The event&apos;s logic scheme has no elements: the event never occurs</source>
        <translation>В логической схеме события нет элементов: событие никогда не наступит</translation>
    </message>
    <message>
        <source>Input %1 of %2 is not connected</source>
        <translation>Вход %1 элемента %2 не подключён</translation>
    </message>
    <message>
        <source>The condition names no measurement</source>
        <translation>В условии не задано измерение</translation>
    </message>
    <message>
        <source>The condition names module %1, which is not in the configuration</source>
        <translation>Условие ссылается на модуль %1, которого нет в конфигурации</translation>
    </message>
    <message>
        <source>The condition names a measurement of module %1 (%2), which is disabled</source>
        <translation>Условие ссылается на измерение модуля %1 (%2), который выключен</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <source>The condition names %1%2, which does not exist</source>
        <translation>Условие ссылается на %1%2, которого нет</translation>
    </message>
    <message>
        <source>The condition names measurement %1 of %2%3, which does not exist</source>
        <translation>Условие ссылается на измерение %1 канала «%2»%3, которого нет</translation>
    </message>
    <message>
        <source>The condition names a measurement of type %1, but measurement %2 of %3%4 is %5</source>
        <translation>Условие ссылается на измерение типа «%1», но измерение %2 канала «%3»%4 имеет тип «%5»</translation>
    </message>
    <message>
        <source>The condition names %1 of %2%3, which is disabled</source>
        <translation>Условие ссылается на измерение «%1» канала «%2»%3, который выключен</translation>
    </message>
    <message>
        <source>Control event</source>
        <translation>Управляющее событие</translation>
    </message>
    <message>
        <source>Reset event</source>
        <translation>Событие сброса</translation>
    </message>
    <message>
        <source>The relay names an event of module %1, which is not in the configuration</source>
        <translation>Реле ссылается на событие модуля %1, которого нет в конфигурации</translation>
    </message>
    <message>
        <source>The relay names an event of module %1 (%2), which is disabled</source>
        <translation>Реле ссылается на событие модуля %1 (%2), который выключен</translation>
    </message>
    <message>
        <source>The relay names %1%2, which does not exist</source>
        <translation>Реле ссылается на %1%2, которого нет</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Событие %1</translation>
    </message>
    <message>
        <source>The relay is switched by %1%2, which is disabled</source>
        <translation>Реле переключается событием «%1»%2, которое выключено</translation>
    </message>
</context>
<context>
    <name>DocumentDiff</name>
    <message>
        <source>module name</source>
        <translation>имя модуля</translation>
    </message>
    <message>
        <source>module enabled</source>
        <translation>модуль включён</translation>
    </message>
    <message>
        <source>address</source>
        <translation>адрес</translation>
    </message>
</context>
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
    <name>HLConfigDeviceStateRef</name>
    <message>
        <source>Connection...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключен</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Нет подключения</translation>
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
    <name>HLDevCheckConnectionOpDescr</name>
    <message>
        <source>Check device connection</source>
        <translation>Проверка подключения к устройству</translation>
    </message>
</context>
<context>
    <name>HLDevOneOffTask</name>
    <message>
        <source>Cannot open specified device</source>
        <translation>Не удаётся открыть указанное устройство</translation>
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
    <message>
        <source>Rename module %1</source>
        <translation>Переименование модуля %1</translation>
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
    <message>
        <source>No connected module takes part in the operation</source>
        <translation>В операции не участвует ни один подключённый модуль</translation>
    </message>
    <message>
        <source>Another operation is in progress</source>
        <translation>Выполняется другая операция</translation>
    </message>
</context>
<context>
    <name>HLIPv4AddrEdit</name>
    <message>
        <source>Allowed: four numbers 0 … 255 separated by dots, e.g. 192.168.0.10</source>
        <translation>Допустимо: четыре числа 0 … 255 через точку, например 192.168.0.10</translation>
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
    <name>HLOpProgressIndication</name>
    <message>
        <source>Operation finished successfully</source>
        <translation>Операция успешно завершена</translation>
    </message>
    <message>
        <source>Operation finished with error</source>
        <translation>Операция завершена с ошибкой</translation>
    </message>
</context>
<context>
    <name>HLUtf8SizeValidator</name>
    <message>
        <source>Allowed: at most %1 bytes in UTF-8 (a Latin letter or digit takes 1, a Cyrillic letter 2)</source>
        <translation>Допустимо: не более %1 байт в UTF-8 (латинская буква или цифра занимает 1 байт, кириллическая буква — 2)</translation>
    </message>
</context>
<context>
    <name>HLValidator</name>
    <message>
        <source>Allowed: %1 … %2</source>
        <translation>Допустимо: %1 … %2</translation>
    </message>
</context>
<context>
    <name>LogicSchemeDiff</name>
    <message>
        <source>Logic scheme</source>
        <translation>Логическая схема</translation>
    </message>
    <message>
        <source>base element</source>
        <translation>базовый элемент</translation>
    </message>
    <message>
        <source>element</source>
        <translation>элемент</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>условие</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>измерение</translation>
    </message>
    <message>
        <source>%1, input %2</source>
        <translation>%1, вход %2</translation>
    </message>
</context>
<context>
    <name>ModuleConfigDiff</name>
    <message>
        <source>module type</source>
        <translation>тип модуля</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>канал</translation>
    </message>
    <message>
        <source>event</source>
        <translation>событие</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>channel type</source>
        <translation>тип канала</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>sensor type</source>
        <translation>тип датчика</translation>
    </message>
    <message>
        <source>connection method</source>
        <translation>способ подключения</translation>
    </message>
    <message>
        <source>scale factor</source>
        <translation>коэфф. преобразования</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>смещение</translation>
    </message>
    <message>
        <source>max valid</source>
        <translation>макс. допустимое</translation>
    </message>
    <message>
        <source>min valid</source>
        <translation>мин. допустимое</translation>
    </message>
    <message>
        <source>short-circuit check</source>
        <translation>контроль КЗ</translation>
    </message>
    <message>
        <source>short-circuit threshold</source>
        <translation>порог КЗ</translation>
    </message>
    <message>
        <source>open-circuit check</source>
        <translation>контроль обрыва</translation>
    </message>
    <message>
        <source>open-circuit threshold</source>
        <translation>порог обрыва</translation>
    </message>
    <message>
        <source>Phase trigger</source>
        <translation>Фазовая метка</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>порог</translation>
    </message>
    <message>
        <source>hysteresis</source>
        <translation>гистерезис</translation>
    </message>
    <message>
        <source>events per revolution</source>
        <translation>событий на оборот</translation>
    </message>
    <message>
        <source>polarity</source>
        <translation>полярность</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>измерение</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>параметр</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>минимум</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>максимум</translation>
    </message>
    <message>
        <source>clamp value</source>
        <translation>знач. фиксации</translation>
    </message>
    <message>
        <source>change threshold</source>
        <translation>порог изменения</translation>
    </message>
    <message>
        <source>trip multiplier</source>
        <translation>умножение уставок</translation>
    </message>
    <message>
        <source>dB scale</source>
        <translation>шкала дБ</translation>
    </message>
    <message>
        <source>dB base</source>
        <translation>опорное значение дБ</translation>
    </message>
    <message>
        <source>High-pass filter</source>
        <translation>ФВЧ</translation>
    </message>
    <message>
        <source>Low-pass filter</source>
        <translation>ФНЧ</translation>
    </message>
    <message>
        <source>Alert setpoint</source>
        <translation>Уставка предупреждения</translation>
    </message>
    <message>
        <source>Danger setpoint</source>
        <translation>Уставка опасности</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>частота</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>условие</translation>
    </message>
    <message>
        <source>upper level</source>
        <translation>верхний уровень</translation>
    </message>
    <message>
        <source>upper hysteresis</source>
        <translation>гистерезис верхнего уровня</translation>
    </message>
    <message>
        <source>under level</source>
        <translation>нижний уровень</translation>
    </message>
    <message>
        <source>under hysteresis</source>
        <translation>гистерезис нижнего уровня</translation>
    </message>
    <message>
        <source>relay</source>
        <translation>реле</translation>
    </message>
    <message>
        <source>normal state</source>
        <translation>нормальное состояние</translation>
    </message>
    <message>
        <source>initial state</source>
        <translation>начальное состояние</translation>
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
        <source>latching</source>
        <translation>с фиксацией</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>задержка</translation>
    </message>
    <message>
        <source>control event</source>
        <translation>управляющее событие</translation>
    </message>
    <message>
        <source>reset event</source>
        <translation>событие сброса</translation>
    </message>
    <message>
        <source>input</source>
        <translation>вход</translation>
    </message>
</context>
<context>
    <name>RefreshDevOp</name>
    <message>
        <source>Getting device list</source>
        <translation>Получение списка устройств</translation>
    </message>
</context>
<context>
    <name>TableCopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy selected text</source>
        <translation>Копировать выделенный текст</translation>
    </message>
</context>
<context>
    <name>ZvCommissioningLog</name>
    <message>
        <source>Cannot open the commissioning log %1: %2</source>
        <translation>Не удаётся открыть журнал пусконаладки %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the commissioning log %1: %2</source>
        <translation>Не удаётся записать журнал пусконаладки %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the commissioning log %1: %2</source>
        <translation>Не удаётся прочитать журнал пусконаладки %1: %2</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <translation>записано только %1 байт из %2</translation>
    </message>
</context>
<context>
    <name>ZvCommissioningLogReader</name>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>not a commissioning record</source>
        <translation>не запись журнала пусконаладки</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>строка длиннее %1 байт</translation>
    </message>
</context>
<context>
    <name>ZvDevicesConCtrl</name>
    <message>
        <source>Modules configuration write is done successfully!</source>
        <translation>Запись конфигурации модулей успешно выполнена!</translation>
    </message>
    <message>
        <source>Modules configuration read is done successfully!</source>
        <translation>Чтение конфигурации модулей успешно выполнено!</translation>
    </message>
    <message>
        <source>Modules reset is done successfully!</source>
        <translation>Сброс модулей успешно выполнен!</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; complited with errors</source>
        <translation>Операция «%1» завершена с ошибками</translation>
    </message>
    <message>
        <source>Completed Successfully</source>
        <translation>Успешно выполнено</translation>
    </message>
</context>
<context>
    <name>ZvDevicesConCtrlActions</name>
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
    <name>ZvDevsConnectOpDescr</name>
    <message>
        <source>Open devices connection</source>
        <translation>Подключение к устройствам</translation>
    </message>
</context>
<context>
    <name>ZvDevsDisconnectOpDescr</name>
    <message>
        <source>Close devices connection</source>
        <translation>Отключение от устройств</translation>
    </message>
</context>
<context>
    <name>ZvDevsRdCfgOpDescr</name>
    <message>
        <source>Read modules configuration</source>
        <translation>Чтение конфигурации модулей</translation>
    </message>
</context>
<context>
    <name>ZvDevsResetOpDescr</name>
    <message>
        <source>Reset modules</source>
        <translation>Сброс модулей</translation>
    </message>
</context>
<context>
    <name>ZvDevsWrCfgOpDescr</name>
    <message>
        <source>Write modules configuration</source>
        <translation>Запись конфигурации модулей</translation>
    </message>
</context>
<context>
    <name>ZvModuleIfaceSettingsDialog</name>
    <message>
        <source>Read settings</source>
        <translation>Прочитать настройки</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Записать настройки</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>Сетевые настройки</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Read interface settings</source>
        <translation>Прочитать сетевые настройки</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Write module interface settings</source>
        <translation>Запись сетевых настроек модуля</translation>
    </message>
    <message>
        <source>Module interface settings are written successfully!</source>
        <translation>Сетевые настройки модуля успешно записаны!</translation>
    </message>
</context>
<context>
    <name>ZvModuleIfaceSettingsReadOpDescr</name>
    <message>
        <source>Read module interface settings</source>
        <translation>Чтение сетевых настроек модуля</translation>
    </message>
</context>
<context>
    <name>ZvModuleIfaceSettingsTask</name>
    <message>
        <source>Cannot write device interface settings</source>
        <translation>Не удаётся записать сетевые настройки устройства</translation>
    </message>
    <message>
        <source>Cannot read device interface settings</source>
        <translation>Не удаётся прочитать сетевые настройки устройства</translation>
    </message>
</context>
<context>
    <name>ZvModuleIfaceSettingsWidget</name>
    <message>
        <source>Auto get IP-parameters</source>
        <translation>Получать IP-параметры автоматически</translation>
    </message>
    <message>
        <source>Manual IP-parameters</source>
        <translation>IP-параметры вручную</translation>
    </message>
    <message>
        <source>Device Network Name</source>
        <translation>Сетевое имя устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>IP Gate</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Enter the address, mask and gateway as four decimal numbers.</source>
        <translation>Введите адрес, маску и шлюз в виде четырёх десятичных чисел.</translation>
    </message>
    <message>
        <source>Device network name: %1</source>
        <translation>Сетевое имя устройства: %1</translation>
    </message>
</context>
<context>
    <name>ZvModuleIfaceSettingsWriteOpDescr</name>
    <message>
        <source>Write module interface settings</source>
        <translation>Запись сетевых настроек модуля</translation>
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
<context>
    <name>ZvOpDescrEnterBootMode</name>
    <message>
        <source>Switch device to boot mode</source>
        <translation>Перевод устройства в режим загрузчика</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Units</name>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>вольт</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>вольты</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>милливольт</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>милливольты</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>second</source>
        <translation>секунда</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>миллисекунда</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>миллисекунды</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>герц</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>revolutions per minute</source>
        <translation>обороты в минуту</translation>
    </message>
    <message>
        <source>m</source>
        <comment>metre</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>метр</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>метры</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>millimetre</source>
        <translation>миллиметр</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>миллиметры</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>мкм</translation>
    </message>
    <message>
        <source>micrometre</source>
        <translation>микрометр</translation>
    </message>
    <message>
        <source>micrometres</source>
        <translation>микрометры</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>метр в секунду</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>метры в секунду</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>мм/с</translation>
    </message>
    <message>
        <source>millimetre per second</source>
        <translation>миллиметр в секунду</translation>
    </message>
    <message>
        <source>millimetres per second</source>
        <translation>миллиметры в секунду</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>м/с²</translation>
    </message>
    <message>
        <source>metre per second squared</source>
        <translation>метр на секунду в квадрате</translation>
    </message>
    <message>
        <source>metres per second squared</source>
        <translation>метры на секунду в квадрате</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>ускорение свободного падения</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>отношение</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>процент</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>проценты</translation>
    </message>
    <message>
        <source>logical level</source>
        <translation>логический уровень</translation>
    </message>
    <message>
        <source>Unitless</source>
        <translation>Безразмерная</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестная</translation>
    </message>
</context>
<context>
    <name>XwIPv4</name>
    <message>
        <source>%1 cannot be a module address</source>
        <translation>%1 не может быть адресом модуля</translation>
    </message>
    <message>
        <source>%1 is not a network mask</source>
        <translation>%1 не является маской сети</translation>
    </message>
    <message>
        <source>%1 is the broadcast address of its subnet</source>
        <translation>%1 — широковещательный адрес своей подсети</translation>
    </message>
    <message>
        <source>The gateway %1 is outside the subnet of %2/%3</source>
        <translation>Шлюз %1 находится вне подсети %2/%3</translation>
    </message>
</context>
<context>
    <name>XwMeas::DeviceConfig</name>
    <message>
        <source>Found configuration for invalid device type: expected %1, found %2</source>
        <translation>Найдена конфигурация для неверного типа устройства: ожидался %1, найден %2</translation>
    </message>
</context>
<context>
    <name>XwMeas::Log</name>
    <message>
        <source>Critical Errors</source>
        <translation>Критические ошибки</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Debug 1</source>
        <translation>Отладка 1</translation>
    </message>
    <message>
        <source>Debug 2</source>
        <translation>Отладка 2</translation>
    </message>
    <message>
        <source>Debug 3</source>
        <translation>Отладка 3</translation>
    </message>
</context>
<context>
    <name>XwMeas::StdErrors</name>
    <message>
        <source>Specified device was diconnected</source>
        <translation>Указанное устройство отключено</translation>
    </message>
</context>
<context>
    <name>XwMeas::ZvDeviceRefIpAddr</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no module&apos;s IPv4 address.</source>
        <translation>&quot;%1&quot; не является IPv4-адресом модуля.</translation>
    </message>
</context>
<context>
    <name>XwMeas::ZvDeviceRefNetSvc</name>
    <message>
        <source>Net Name</source>
        <translation>Сетевое имя</translation>
    </message>
</context>
<context>
    <name>XwMeas::ZvErrors</name>
    <message>
        <source>Invalid connection parameters</source>
        <translation>Неверные параметры подключения</translation>
    </message>
    <message>
        <source>Cannot setup connection with device</source>
        <translation>Не удаётся установить соединение с устройством</translation>
    </message>
    <message>
        <source>Connection with device is not opened</source>
        <translation>Соединение с устройством не открыто</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message>
        <source>Invalid command request data size</source>
        <translation>Неверный размер данных запроса команды</translation>
    </message>
    <message>
        <source>Invalid command response format</source>
        <translation>Неверный формат ответа на команду</translation>
    </message>
    <message>
        <source>Invalid command response status</source>
        <translation>Неверный статус ответа на команду</translation>
    </message>
    <message>
        <source>Insufficient command response data size</source>
        <translation>Недостаточный размер данных ответа на команду</translation>
    </message>
    <message>
        <source>No valid configuration was detected in module</source>
        <translation>В модуле не обнаружена действительная конфигурация</translation>
    </message>
    <message>
        <source>Invalid read configuration block data size</source>
        <translation>Неверный размер данных прочитанного блока конфигурации</translation>
    </message>
    <message>
        <source>Measurements types mismatch on configuration parse</source>
        <translation>Несовпадение типов измерений при разборе конфигурации</translation>
    </message>
    <message>
        <source>Written configuration check data mismatch</source>
        <translation>Записанная конфигурация не совпадает при проверке</translation>
    </message>
    <message>
        <source>Livebit change is not detected</source>
        <translation>Не обнаружено изменение бита активности</translation>
    </message>
    <message>
        <source>Invalid control sequence</source>
        <translation>Неверная управляющая последовательность</translation>
    </message>
    <message>
        <source>Invalid command signature</source>
        <translation>Неверная сигнатура команды</translation>
    </message>
    <message>
        <source>Invalid write sequence size</source>
        <translation>Неверный размер последовательности записи</translation>
    </message>
    <message>
        <source>Invalid CRC</source>
        <translation>Неверная контрольная сумма CRC</translation>
    </message>
    <message>
        <source>Invalid command data size</source>
        <translation>Неверный размер данных команды</translation>
    </message>
    <message>
        <source>Flash write error</source>
        <translation>Ошибка записи во флеш-память</translation>
    </message>
    <message>
        <source>Invalid Modbus register boundary cross</source>
        <translation>Недопустимый переход через границу регистров Modbus</translation>
    </message>
    <message>
        <source>Waveform is not present</source>
        <translation>Временная реализация отсутствует</translation>
    </message>
    <message>
        <source>Out of waveform data</source>
        <translation>Выход за пределы данных временной реализации</translation>
    </message>
    <message>
        <source>Invalid waveform size requested</source>
        <translation>Запрошен неверный размер временной реализации</translation>
    </message>
    <message>
        <source>No waveform data</source>
        <translation>Нет данных временной реализации</translation>
    </message>
    <message>
        <source>Invalid wavefrom type</source>
        <translation>Неверный тип временной реализации</translation>
    </message>
    <message>
        <source>Waveforms are not supported for this module type</source>
        <translation>Временные реализации не поддерживаются для этого типа модуля</translation>
    </message>
    <message>
        <source>Invalid command code</source>
        <translation>Неверный код команды</translation>
    </message>
    <message>
        <source>Device not ready to execute specified operation</source>
        <translation>Устройство не готово выполнить указанную операцию</translation>
    </message>
    <message>
        <source>Specified operation is not supported in current device mode</source>
        <translation>Указанная операция не поддерживается в текущем режиме устройства</translation>
    </message>
    <message>
        <source>Carrier board flash memory is not detected</source>
        <translation>Флеш-память несущей платы не обнаружена</translation>
    </message>
    <message>
        <source>Carrier board flash memory exchange error</source>
        <translation>Ошибка обмена с флеш-памятью несущей платы</translation>
    </message>
    <message>
        <source>Mezzanine flash memory is not detected</source>
        <translation>Флеш-память мезонинной платы не обнаружена</translation>
    </message>
    <message>
        <source>Mezzanine flash memory exchange error</source>
        <translation>Ошибка обмена с флеш-памятью мезонинной платы</translation>
    </message>
    <message>
        <source>Unsupported data format version</source>
        <translation>Неподдерживаемая версия формата данных</translation>
    </message>
    <message>
        <source>Invalid module type</source>
        <translation>Неверный тип модуля</translation>
    </message>
    <message>
        <source>Written flash data comparsion error</source>
        <translation>Ошибка сравнения записанных во флеш-память данных</translation>
    </message>
    <message>
        <source>Invalid network port number</source>
        <translation>Неверный номер сетевого порта</translation>
    </message>
    <message>
        <source>Unsupported network port feature</source>
        <translation>Неподдерживаемая функция сетевого порта</translation>
    </message>
    <message>
        <source>Operational configuration modification is not started</source>
        <translation>Изменение рабочей конфигурации не начато</translation>
    </message>
    <message>
        <source>Operational configuration modification is not finished</source>
        <translation>Изменение рабочей конфигурации не завершено</translation>
    </message>
    <message>
        <source>Invalid operational configuration identification</source>
        <translation>Неверная идентификация рабочей конфигурации</translation>
    </message>
    <message>
        <source>Invalid operational configuration block number</source>
        <translation>Неверный номер блока рабочей конфигурации</translation>
    </message>
    <message>
        <source>Operational configuration size is too large</source>
        <translation>Слишком большой размер рабочей конфигурации</translation>
    </message>
    <message>
        <source>Invalid operational configuration CRC</source>
        <translation>Неверная контрольная сумма CRC рабочей конфигурации</translation>
    </message>
    <message>
        <source>Operational configuration is not valid</source>
        <translation>Рабочая конфигурация недействительна</translation>
    </message>
    <message>
        <source>Invalid operational configuration data format</source>
        <translation>Неверный формат данных рабочей конфигурации</translation>
    </message>
    <message>
        <source>Unknown operational configuration measurement type</source>
        <translation>Неизвестный тип измерения в рабочей конфигурации</translation>
    </message>
    <message>
        <source>Unknown error code %1</source>
        <translation>Неизвестный код ошибки %1</translation>
    </message>
    <message>
        <source>Device error: %1</source>
        <translation>Ошибка устройства: %1</translation>
    </message>
    <message>
        <source>Configuration size declared by device exceeds the largest valid configuration</source>
        <translation>Размер конфигурации, заявленный устройством, превышает наибольший допустимый размер</translation>
    </message>
    <message>
        <source>Configuration item is too large for the device configuration format</source>
        <translation>Элемент конфигурации слишком велик для формата конфигурации устройства</translation>
    </message>
    <message>
        <source>Configuration block read from device differs in size from the requested one</source>
        <translation>Размер блока конфигурации, прочитанного из устройства, отличается от запрошенного</translation>
    </message>
    <message>
        <source>Configuration written but not verified: %1</source>
        <translation>Конфигурация записана, но не проверена: %1</translation>
    </message>
    <message>
        <source>Module type differs from the type of the configuration</source>
        <translation>Тип модуля отличается от типа конфигурации</translation>
    </message>
    <message>
        <source>Too many files are open: socket %1 is beyond the limit of %2</source>
        <translation>Открыто слишком много файлов: сокет %1 превышает предел %2</translation>
    </message>
</context>
<context>
    <name>XwMeas::ZvEventConfig</name>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>XwMeas::ZvModule</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Сетевое имя: %1</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelPhaseTrigPolarity</name>
    <message>
        <source>Projection</source>
        <translation>Выступ</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Паз</translation>
    </message>
</context>
<context>
    <name>ZvAcqChannelType</name>
    <message>
        <source>Vibroacceleration</source>
        <translation>Виброускорение</translation>
    </message>
    <message>
        <source>Radial vibration</source>
        <translation>Радиальная вибрация</translation>
    </message>
    <message>
        <source>Phase trigger</source>
        <translation>Фазовая отметка</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>ZvAcqSensorConType</name>
    <message>
        <source>ICP</source>
        <translation>ICP</translation>
    </message>
    <message>
        <source>Voltage out, positive supply</source>
        <translation>Выход по напряжению, положительное питание</translation>
    </message>
    <message>
        <source>Voltage out, negative supply</source>
        <translation>Выход по напряжению, отрицательное питание</translation>
    </message>
</context>
<context>
    <name>ZvAcqSensorType</name>
    <message>
        <source>Accelerometer</source>
        <translation>Акселерометр</translation>
    </message>
    <message>
        <source>Proximeter</source>
        <translation>Вихретоковый датчик</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>ZvDoutChannelType</name>
    <message>
        <source>High Power Relay</source>
        <translation>Реле большой мощности</translation>
    </message>
    <message>
        <source>Low Power Relay</source>
        <translation>Реле малой мощности</translation>
    </message>
</context>
<context>
    <name>ZvDoutNormalOpState</name>
    <message>
        <source>Normally De-Energized</source>
        <translation>Нормально обесточено</translation>
    </message>
    <message>
        <source>Normally Energized</source>
        <translation>Нормально под напряжением</translation>
    </message>
</context>
<context>
    <name>ZvLogicElementType</name>
    <message>
        <source>AND</source>
        <translation>И</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>НЕ</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Условие измерения</translation>
    </message>
</context>
<context>
    <name>ZvMeasCondType</name>
    <message>
        <source>Alert</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Опасность</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>Change Threshold</source>
        <translation>Порог изменения</translation>
    </message>
</context>
<context>
    <name>ZvMeasParameterType</name>
    <message>
        <source>RMS</source>
        <translation>СКЗ</translation>
    </message>
    <message>
        <source>Peak-to-peak</source>
        <translation>Размах</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
</context>
<context>
    <name>ZvMeasType</name>
    <message>
        <source>Acceleration</source>
        <translation>Виброускорение</translation>
    </message>
    <message>
        <source>Acceleration (HF)</source>
        <translation>Виброускорение (ВЧ)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Виброскорость</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Виброперемещение</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Зазор</translation>
    </message>
    <message>
        <source>Rotational speed </source>
        <translation>Частота вращения </translation>
    </message>
    <message>
        <source>DC Voltage</source>
        <translation>Постоянное напряжение</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>ZvSetpointConditionType</name>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Out of Band</source>
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>In Band</source>
        <translation>В диапазоне</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZvReport</name>
    <message>
        <source>On, %1</source>
        <translation>Вкл., %1</translation>
    </message>
    <message>
        <source>Off, %1</source>
        <translation>Выкл., %1</translation>
    </message>
    <message>
        <source>Off (%1)</source>
        <translation>Выкл. (%1)</translation>
    </message>
    <message>
        <source>On, reference %1</source>
        <translation>Вкл., опорное %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Опасность</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>This module has no acquisition channels.</source>
        <translation>У модуля нет измерительных каналов.</translation>
    </message>
    <message>
        <source>Disabled channels: %1.</source>
        <translation>Выключенные каналы: %1.</translation>
    </message>
    <message>
        <source>No channel is enabled.</source>
        <translation>Ни один канал не включён.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Transducers</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Коэфф. преобразования</translation>
    </message>
    <message>
        <source>Valid signal</source>
        <translation>Допустимый сигнал</translation>
    </message>
    <message>
        <source>Measuring range</source>
        <translation>Диапазон измерения</translation>
    </message>
    <message>
        <source>Short-circuit check</source>
        <translation>Контроль КЗ</translation>
    </message>
    <message>
        <source>Open-circuit check</source>
        <translation>Контроль обрыва</translation>
    </message>
    <message>
        <source>Phase trigger</source>
        <translation>Отметчик фазы</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Events per revolution</source>
        <translation>Событий на оборот</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Полярность</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>The enabled channels have no measurements.</source>
        <translation>У включённых каналов нет измерений.</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Clamp value</source>
        <translation>Знач. фиксации</translation>
    </message>
    <message>
        <source>High pass</source>
        <translation>ФВЧ</translation>
    </message>
    <message>
        <source>Low pass</source>
        <translation>ФНЧ</translation>
    </message>
    <message>
        <source>dB scale</source>
        <translation>Шкала дБ</translation>
    </message>
    <message>
        <source>Change threshold</source>
        <translation>Порог изменения</translation>
    </message>
    <message>
        <source>Trip multiply</source>
        <translation>Умножение уставок</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Уставки</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Upper level</source>
        <translation>Верхний уровень</translation>
    </message>
    <message>
        <source>Under level</source>
        <translation>Нижний уровень</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>none (no module configuration)</source>
        <translation>нет (нет конфигурации модуля)</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>не кодируется: %1</translation>
    </message>
    <message>
        <source>%1 bytes, CRC-32 %2</source>
        <translation>%1 байт, CRC-32 %2</translation>
    </message>
    <message>
        <source>Module %1: %2</source>
        <translation>Модуль %1: %2</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Экземпляр</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>Тип модуля</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Configuration image</source>
        <translation>Образ конфигурации</translation>
    </message>
    <message>
        <source>Configuration report</source>
        <translation>Отчёт о конфигурации</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Файл конфигурации</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>ZV Configurator %1</source>
        <translation>ZV Configurator %1</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>The configuration has no modules.</source>
        <translation>В конфигурации нет модулей.</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>CRC-32 is the checksum of the configuration image that a write sends to the module.</source>
        <translation>CRC-32 — контрольная сумма образа конфигурации, который запись передаёт в модуль.</translation>
    </message>
    <message>
        <source>The report was canceled.</source>
        <translation>Создание отчёта отменено.</translation>
    </message>
    <message>
        <source>Cannot draw the PDF document.</source>
        <translation>Не удалось построить документ PDF.</translation>
    </message>
    <message>
        <source>Unknown report format of %1: the name must end in .pdf or .html.</source>
        <translation>Неизвестный формат отчёта %1: имя должно оканчиваться на .pdf или .html.</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>не подключено</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Условие измерения</translation>
    </message>
    <message>
        <source>Measurement not selected</source>
        <translation>Измерение не выбрано</translation>
    </message>
    <message>
        <source>Channel %1, measurement %2</source>
        <translation>Канал %1, измерение %2</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>This module has no events.</source>
        <translation>У модуля нет событий.</translation>
    </message>
    <message>
        <source>The logic scheme is empty.</source>
        <translation>Логическая схема пуста.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Событие %1</translation>
    </message>
    <message>
        <source>Relays</source>
        <translation>Реле</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Latching</source>
        <comment>value</comment>
        <translation>С фиксацией</translation>
    </message>
    <message>
        <source>Non-Latching</source>
        <translation>Без фиксации</translation>
    </message>
    <message>
        <source>This module has no relays.</source>
        <translation>У модуля нет реле.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Normal state</source>
        <translation>Нормальное состояние</translation>
    </message>
    <message>
        <source>Initial state</source>
        <translation>Начальное состояние</translation>
    </message>
    <message>
        <source>Latching</source>
        <comment>column</comment>
        <translation>Фиксация</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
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
        <source>Discrete inputs</source>
        <translation>Дискретные входы</translation>
    </message>
    <message>
        <source>This module has no discrete inputs.</source>
        <translation>У модуля нет дискретных входов.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Стр. %1</translation>
    </message>
    <message>
        <source>Ch./No.</source>
        <translation>Кан./№</translation>
    </message>
</context>
</TS>

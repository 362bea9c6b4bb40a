<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Cannot load firmware file</source>
        <translation>Не удаётся загрузить файл прошивки</translation>
    </message>
    <message>
        <source>Firmware file: %1</source>
        <translation>Файл прошивки: %1</translation>
    </message>
    <message>
        <source>Firmware folders searched: %1</source>
        <translation>Папки поиска прошивок: %1</translation>
    </message>
    <message>
        <source>Boot utility: &apos;%1&apos; not found</source>
        <translation>Утилита загрузчика: &apos;%1&apos; не найдена</translation>
    </message>
    <message>
        <source>Boot utility: %1</source>
        <translation>Утилита загрузчика: %1</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Select All Upgradable</source>
        <translation>Отметить все обновляемые</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Отметить все</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateRecordsModel</name>
    <message>
        <source>Sel</source>
        <translation>Выб.</translation>
    </message>
    <message>
        <source>Update availability</source>
        <translation>Наличие обновления</translation>
    </message>
    <message>
        <source>No firmware file</source>
        <translation>Нет файла прошивки</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Нет обновления</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>Available version</source>
        <translation>Доступная версия</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWorkflow</name>
    <message>
        <source>%1: firmware update</source>
        <translation>%1: обновление прошивки</translation>
    </message>
    <message>
        <source>Module firmware</source>
        <translation>Прошивка модуля</translation>
    </message>
    <message>
        <source>Firmware file selection</source>
        <translation>Выбор файла прошивки</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdater</name>
    <message>
        <source>Cannot start the firmware update</source>
        <translation>Не удаётся начать обновление прошивки</translation>
    </message>
    <message>
        <source>Cannot update the firmware of device &apos;%1&apos;</source>
        <translation>Не удаётся обновить прошивку устройства &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot switch device &apos;%1&apos; to boot mode</source>
        <translation>Не удаётся перевести устройство &apos;%1&apos; в режим загрузчика</translation>
    </message>
    <message>
        <source>The firmware update of device &apos;%1&apos; did not take effect</source>
        <translation>Обновление прошивки устройства &apos;%1&apos; не вступило в силу</translation>
    </message>
</context>
<context>
    <name>QFerroDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>launch update process</source>
        <translation>запуск процесса обновления</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cannot execute ferro process</source>
        <translation>Не удаётся запустить процесс ferro</translation>
    </message>
    <message>
        <source>Done successfully</source>
        <translation>Успешно выполнено</translation>
    </message>
    <message>
        <source>Hide details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
    <message>
        <source>Show details...</source>
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <source>The firmware update is still running. Stop it?</source>
        <translation>Обновление прошивки ещё выполняется. Остановить его?</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot utility: &apos;%1&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot utility: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Upgradable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateRecordsModel</name>
    <message>
        <source>Sel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWorkflow</name>
    <message>
        <source>%1: firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpdater</name>
    <message>
        <source>Cannot start the firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update the firmware of device &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot switch device &apos;%1&apos; to boot mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update of device &apos;%1&apos; did not take effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFerroDialog</name>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launch update process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot execute ferro process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update is still running. Stop it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

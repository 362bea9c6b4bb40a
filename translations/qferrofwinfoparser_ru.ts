<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFerroDialog</name>
    <message>
        <source>Switch from application to bootloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check input parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting boot device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get device mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check device mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get bootloader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get device state flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get bootloader features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check bootloader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protected data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write signature/hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery main firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFerroError</name>
    <message>
        <source>Invalid input parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient input arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified invalid interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open signature file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open hash file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory allocation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource allocation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader device not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not in bootloader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader doesn&apos;t support burn withot start application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader doesn&apos;t support recovery operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output format specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader doesn&apos;t support protection data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file with protected data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid application to bootloader switch interface specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application to bootloader switch interface is not specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid rs baudrate specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid rs parity specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid modbus address specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create modbus context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set modbus address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open modbus port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read modbus registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write modbus registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create socket for TFTP operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send TFTP packet error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive TFTP packet error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid format of received TFTP packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP packet response timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid TFTP host address specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid UDP port for TFTP interface specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid TFTP block size specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive TFTP error packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received TFTP packets overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive insufficient data over TFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received not expected TFTP packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket system initialization error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection was reset by another side (port unreachable?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Server response error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive insufficient data size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP transfer timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP-address for UDP connection specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid UDP port specifeid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP packet send error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP message is not specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP-address is not specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus registers start address is not specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus registers write values are not specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Modbus TCP port specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Modbus registers start address specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid modbus register values format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid modbus register values count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus context creation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus registers write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write unstable firmware as reserve copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file is invalid or for another device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect sign for start write firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this type of firmware is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash memory write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid start address in firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid request data length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpack operation is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpack operation is not complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware integrity check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash write sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write firmware without signature is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write development firmware is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported special command code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid special command parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid special command sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve copy is&apos;t present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main application is&apos;t present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid protection block size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protected block is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected block integrity check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid register address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation aborted by another request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid xz archive format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid signature format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash compare operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash erase error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current firmware is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported firmware type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash write enable error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash write disable error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash read protection code write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware hash present in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File contains unsupported firmware block count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware region number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main region data was not found in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not allowed to be used as specified firmware type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware is for invalid chip type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature is not present in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafile format is not supported by device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafile format is required for this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot decrypt data in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware data must be encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware data is not present in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid encryption key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid file ending is not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received not complete signature packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid signature packet format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported signature cryptographic algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported signature hash algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reported without an error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boot utility ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boot utility crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot execute ferro process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boot utility printed nothing for %1 s and was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot utility program &apos;%1&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module &apos;%1&apos; is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module &apos;%1&apos; runs firmware version &apos;%2&apos; after the update instead of &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file &apos;%1&apos; has changed since it was chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFerroFwErrors</name>
    <message>
        <source>User process error</source>
        <translation>Ошибка пользовательской обработки</translation>
    </message>
    <message>
        <source>Invalid firmware file type</source>
        <translation>Неверный тип файла прошивки</translation>
    </message>
    <message>
        <source>Unsupported firmware file format</source>
        <translation>Неподдерживаемый формат файла прошивки</translation>
    </message>
    <message>
        <source>Invalid option data size</source>
        <translation>Неверный размер данных параметра</translation>
    </message>
    <message>
        <source>Unsupported critical option type</source>
        <translation>Неподдерживаемый тип критического параметра</translation>
    </message>
    <message>
        <source>Unsupported critical option size</source>
        <translation>Неподдерживаемый размер критического параметра</translation>
    </message>
    <message>
        <source>Unsupported data prefix format</source>
        <translation>Неподдерживаемый формат префикса данных</translation>
    </message>
    <message>
        <source>Invalid data prefix size</source>
        <translation>Неверный размер префикса данных</translation>
    </message>
    <message>
        <source>Invalid data prefix information</source>
        <translation>Неверные сведения в префиксе данных</translation>
    </message>
    <message>
        <source>Unsupported data suffix size</source>
        <translation>Неподдерживаемый размер суффикса данных</translation>
    </message>
    <message>
        <source>Invalid data suffix size</source>
        <translation>Неверный размер суффикса данных</translation>
    </message>
    <message>
        <source>Invalid firmware data hash</source>
        <translation>Неверная хеш-сумма данных прошивки</translation>
    </message>
    <message>
        <source>Valid end of firmware file is not found</source>
        <translation>Не найден корректный конец файла прошивки</translation>
    </message>
    <message>
        <source>Bad file signature</source>
        <translation>Неверная подпись файла</translation>
    </message>
    <message>
        <source>Neted decryption is not supported</source>
        <translation>Вложенное расшифрование не поддерживается</translation>
    </message>
    <message>
        <source>Unsupported decryption prefix format</source>
        <translation>Неподдерживаемый формат префикса расшифрования</translation>
    </message>
    <message>
        <source>Unsupported decryption algorithm</source>
        <translation>Неподдерживаемый алгоритм расшифрования</translation>
    </message>
    <message>
        <source>Invalid decryption prefix size</source>
        <translation>Неверный размер префикса расшифрования</translation>
    </message>
    <message>
        <source>Invalid decryption prefix information</source>
        <translation>Неверные сведения в префиксе расшифрования</translation>
    </message>
    <message>
        <source>Invalid decryption tag size</source>
        <translation>Неверный размер тега расшифрования</translation>
    </message>
    <message>
        <source>Decryption authentication failed</source>
        <translation>Ошибка проверки подлинности при расшифровании</translation>
    </message>
    <message>
        <source>Truncated file data</source>
        <translation>Данные файла обрезаны</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Неожиданный конец файла</translation>
    </message>
</context>
</TS>

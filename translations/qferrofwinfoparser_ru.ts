<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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

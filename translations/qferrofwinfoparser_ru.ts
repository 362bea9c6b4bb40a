<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFerroDialog</name>
    <message>
        <source>Switch from application to bootloader</source>
        <translation>Переключение из приложения в загрузчик</translation>
    </message>
    <message>
        <source>Check input parameters</source>
        <translation>Проверка входных параметров</translation>
    </message>
    <message>
        <source>Waiting boot device</source>
        <translation>Ожидание устройства в режиме загрузчика</translation>
    </message>
    <message>
        <source>Open device</source>
        <translation>Открытие устройства</translation>
    </message>
    <message>
        <source>Check device information</source>
        <translation>Проверка сведений об устройстве</translation>
    </message>
    <message>
        <source>Get device mode</source>
        <translation>Получение режима устройства</translation>
    </message>
    <message>
        <source>Check device mode</source>
        <translation>Проверка режима устройства</translation>
    </message>
    <message>
        <source>Get bootloader version</source>
        <translation>Получение версии загрузчика</translation>
    </message>
    <message>
        <source>Get device state flags</source>
        <translation>Получение флагов состояния устройства</translation>
    </message>
    <message>
        <source>Get bootloader features</source>
        <translation>Получение возможностей загрузчика</translation>
    </message>
    <message>
        <source>Check bootloader version</source>
        <translation>Проверка версии загрузчика</translation>
    </message>
    <message>
        <source>Write protected data</source>
        <translation>Запись защищённых данных</translation>
    </message>
    <message>
        <source>Write firmware</source>
        <translation>Запись прошивки</translation>
    </message>
    <message>
        <source>Write signature/hash</source>
        <translation>Запись подписи/хеш-суммы</translation>
    </message>
    <message>
        <source>Recovery main firmware</source>
        <translation>Восстановление основной прошивки</translation>
    </message>
    <message>
        <source>Start application</source>
        <translation>Запуск приложения</translation>
    </message>
</context>
<context>
    <name>QFerroError</name>
    <message>
        <source>Invalid input parameter</source>
        <translation>Неверный входной параметр</translation>
    </message>
    <message>
        <source>Insufficient input arguments</source>
        <translation>Недостаточно входных аргументов</translation>
    </message>
    <message>
        <source>Specified invalid interface</source>
        <translation>Указан неверный интерфейс</translation>
    </message>
    <message>
        <source>Cannot open firmware file</source>
        <translation>Не удаётся открыть файл прошивки</translation>
    </message>
    <message>
        <source>Cannot open signature file</source>
        <translation>Не удаётся открыть файл подписи</translation>
    </message>
    <message>
        <source>Cannot open hash file</source>
        <translation>Не удаётся открыть файл хеш-суммы</translation>
    </message>
    <message>
        <source>Memory allocation error</source>
        <translation>Ошибка выделения памяти</translation>
    </message>
    <message>
        <source>Resource allocation error</source>
        <translation>Ошибка выделения ресурсов</translation>
    </message>
    <message>
        <source>Bootloader device not found</source>
        <translation>Устройство в режиме загрузчика не найдено</translation>
    </message>
    <message>
        <source>IO request failed</source>
        <translation>Ошибка запроса ввода-вывода</translation>
    </message>
    <message>
        <source>Invalid device name</source>
        <translation>Неверное имя устройства</translation>
    </message>
    <message>
        <source>Invalid serial number</source>
        <translation>Неверный серийный номер</translation>
    </message>
    <message>
        <source>Device not in bootloader mode</source>
        <translation>Устройство не находится в режиме загрузчика</translation>
    </message>
    <message>
        <source>Bootloader doesn&apos;t support burn withot start application</source>
        <translation>Загрузчик не поддерживает запись прошивки без запуска приложения</translation>
    </message>
    <message>
        <source>Bootloader doesn&apos;t support recovery operation</source>
        <translation>Загрузчик не поддерживает операцию восстановления</translation>
    </message>
    <message>
        <source>Invalid output format specified</source>
        <translation>Указан неверный формат вывода</translation>
    </message>
    <message>
        <source>Bootloader doesn&apos;t support protection data</source>
        <translation>Загрузчик не поддерживает защищённые данные</translation>
    </message>
    <message>
        <source>Cannot open file with protected data</source>
        <translation>Не удаётся открыть файл с защищёнными данными</translation>
    </message>
    <message>
        <source>Invalid application to bootloader switch interface specified</source>
        <translation>Указан неверный интерфейс переключения из приложения в загрузчик</translation>
    </message>
    <message>
        <source>Application to bootloader switch interface is not specified</source>
        <translation>Не указан интерфейс переключения из приложения в загрузчик</translation>
    </message>
    <message>
        <source>Invalid rs baudrate specified</source>
        <translation>Указана неверная скорость обмена RS</translation>
    </message>
    <message>
        <source>Invalid rs parity specified</source>
        <translation>Указан неверный контроль чётности RS</translation>
    </message>
    <message>
        <source>Invalid modbus address specified</source>
        <translation>Указан неверный адрес Modbus</translation>
    </message>
    <message>
        <source>Cannot create modbus context</source>
        <translation>Не удаётся создать контекст Modbus</translation>
    </message>
    <message>
        <source>Cannot set modbus address</source>
        <translation>Не удаётся задать адрес Modbus</translation>
    </message>
    <message>
        <source>Cannot open modbus port</source>
        <translation>Не удаётся открыть порт Modbus</translation>
    </message>
    <message>
        <source>Cannot read modbus registers</source>
        <translation>Не удаётся прочитать регистры Modbus</translation>
    </message>
    <message>
        <source>Cannot write modbus registers</source>
        <translation>Не удаётся записать регистры Modbus</translation>
    </message>
    <message>
        <source>Cannot create socket for TFTP operations</source>
        <translation>Не удаётся создать сокет для операций TFTP</translation>
    </message>
    <message>
        <source>Send TFTP packet error</source>
        <translation>Ошибка отправки пакета TFTP</translation>
    </message>
    <message>
        <source>Receive TFTP packet error</source>
        <translation>Ошибка приёма пакета TFTP</translation>
    </message>
    <message>
        <source>Invalid format of received TFTP packet</source>
        <translation>Неверный формат принятого пакета TFTP</translation>
    </message>
    <message>
        <source>TFTP packet response timeout</source>
        <translation>Истекло время ожидания ответа на пакет TFTP</translation>
    </message>
    <message>
        <source>Invalid TFTP host address specified</source>
        <translation>Указан неверный адрес узла TFTP</translation>
    </message>
    <message>
        <source>Invalid UDP port for TFTP interface specified</source>
        <translation>Указан неверный порт UDP для интерфейса TFTP</translation>
    </message>
    <message>
        <source>Invalid TFTP block size specified</source>
        <translation>Указан неверный размер блока TFTP</translation>
    </message>
    <message>
        <source>Receive TFTP error packet</source>
        <translation>Принят пакет ошибки TFTP</translation>
    </message>
    <message>
        <source>Received TFTP packets overflow</source>
        <translation>Переполнение при приёме пакетов TFTP</translation>
    </message>
    <message>
        <source>Receive insufficient data over TFTP</source>
        <translation>По TFTP принято недостаточно данных</translation>
    </message>
    <message>
        <source>Received not expected TFTP packet</source>
        <translation>Принят неожиданный пакет TFTP</translation>
    </message>
    <message>
        <source>Socket system initialization error</source>
        <translation>Ошибка инициализации подсистемы сокетов</translation>
    </message>
    <message>
        <source>Connection was reset by another side (port unreachable?)</source>
        <translation>Соединение сброшено другой стороной (порт недоступен?)</translation>
    </message>
    <message>
        <source>HTTP Server response error</source>
        <translation>Ошибка ответа HTTP-сервера</translation>
    </message>
    <message>
        <source>Receive insufficient data size</source>
        <translation>Принят недостаточный объём данных</translation>
    </message>
    <message>
        <source>HTTP transfer timeout</source>
        <translation>Истекло время ожидания передачи по HTTP</translation>
    </message>
    <message>
        <source>Invalid IP-address for UDP connection specified</source>
        <translation>Указан неверный IP-адрес для соединения UDP</translation>
    </message>
    <message>
        <source>Invalid UDP port specifeid</source>
        <translation>Указан неверный порт UDP</translation>
    </message>
    <message>
        <source>UDP packet send error</source>
        <translation>Ошибка отправки пакета UDP</translation>
    </message>
    <message>
        <source>UDP message is not specified</source>
        <translation>Не указано сообщение UDP</translation>
    </message>
    <message>
        <source>Device IP-address is not specified</source>
        <translation>Не указан IP-адрес устройства</translation>
    </message>
    <message>
        <source>Modbus registers start address is not specified</source>
        <translation>Не указан начальный адрес регистров Modbus</translation>
    </message>
    <message>
        <source>Modbus registers write values are not specified</source>
        <translation>Не указаны значения для записи в регистры Modbus</translation>
    </message>
    <message>
        <source>Invalid Modbus TCP port specified</source>
        <translation>Указан неверный порт Modbus TCP</translation>
    </message>
    <message>
        <source>Invalid Modbus registers start address specified</source>
        <translation>Указан неверный начальный адрес регистров Modbus</translation>
    </message>
    <message>
        <source>Invalid modbus register values format</source>
        <translation>Неверный формат значений регистров Modbus</translation>
    </message>
    <message>
        <source>Invalid modbus register values count</source>
        <translation>Неверное количество значений регистров Modbus</translation>
    </message>
    <message>
        <source>Modbus context creation error</source>
        <translation>Ошибка создания контекста Modbus</translation>
    </message>
    <message>
        <source>Modbus connection error</source>
        <translation>Ошибка соединения Modbus</translation>
    </message>
    <message>
        <source>Modbus registers write error</source>
        <translation>Ошибка записи регистров Modbus</translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation>Проверка подписи не пройдена</translation>
    </message>
    <message>
        <source>Cannot write unstable firmware as reserve copy</source>
        <translation>Нельзя записать нестабильную прошивку в качестве резервной копии</translation>
    </message>
    <message>
        <source>Firmware file is invalid or for another device type</source>
        <translation>Файл прошивки неверен или предназначен для устройства другого типа</translation>
    </message>
    <message>
        <source>Incorrect sign for start write firmware</source>
        <translation>Неверный признак начала записи прошивки</translation>
    </message>
    <message>
        <source>Write this type of firmware is disabled</source>
        <translation>Запись прошивки этого типа запрещена</translation>
    </message>
    <message>
        <source>Flash memory write error</source>
        <translation>Ошибка записи во флеш-память</translation>
    </message>
    <message>
        <source>Invalid start address in firmware</source>
        <translation>Неверный начальный адрес в прошивке</translation>
    </message>
    <message>
        <source>Invalid request data length</source>
        <translation>Неверная длина данных запроса</translation>
    </message>
    <message>
        <source>Invalid command</source>
        <translation>Неверная команда</translation>
    </message>
    <message>
        <source>Unpack operation is not supported</source>
        <translation>Операция распаковки не поддерживается</translation>
    </message>
    <message>
        <source>Unpack operation is not complete</source>
        <translation>Операция распаковки не завершена</translation>
    </message>
    <message>
        <source>Firmware integrity check error</source>
        <translation>Ошибка проверки целостности прошивки</translation>
    </message>
    <message>
        <source>Invalid flash write sector</source>
        <translation>Неверный сектор записи флеш-памяти</translation>
    </message>
    <message>
        <source>Write firmware without signature is disabled</source>
        <translation>Запись прошивки без подписи запрещена</translation>
    </message>
    <message>
        <source>Invalid firmware hash</source>
        <translation>Неверная хеш-сумма прошивки</translation>
    </message>
    <message>
        <source>Write development firmware is disabled</source>
        <translation>Запись отладочной прошивки запрещена</translation>
    </message>
    <message>
        <source>Unsupported special command code</source>
        <translation>Неподдерживаемый код специальной команды</translation>
    </message>
    <message>
        <source>Invalid special command parameters</source>
        <translation>Неверные параметры специальной команды</translation>
    </message>
    <message>
        <source>Invalid special command sign</source>
        <translation>Неверный признак специальной команды</translation>
    </message>
    <message>
        <source>Reserve copy is&apos;t present</source>
        <translation>Резервная копия отсутствует</translation>
    </message>
    <message>
        <source>Main application is&apos;t present</source>
        <translation>Основное приложение отсутствует</translation>
    </message>
    <message>
        <source>Invalid firmware size</source>
        <translation>Неверный размер прошивки</translation>
    </message>
    <message>
        <source>invalid protection block size</source>
        <translation>Неверный размер блока защиты</translation>
    </message>
    <message>
        <source>Write protected block is disabled</source>
        <translation>Запись защищённого блока запрещена</translation>
    </message>
    <message>
        <source>Protected block integrity check error</source>
        <translation>Ошибка проверки целостности защищённого блока</translation>
    </message>
    <message>
        <source>Invalid register address</source>
        <translation>Неверный адрес регистра</translation>
    </message>
    <message>
        <source>Operation aborted by another request</source>
        <translation>Операция прервана другим запросом</translation>
    </message>
    <message>
        <source>Invalid xz archive format</source>
        <translation>Неверный формат архива xz</translation>
    </message>
    <message>
        <source>Invalid signature format</source>
        <translation>Неверный формат подписи</translation>
    </message>
    <message>
        <source>Flash compare operation failed</source>
        <translation>Ошибка сравнения данных флеш-памяти</translation>
    </message>
    <message>
        <source>Flash erase error</source>
        <translation>Ошибка стирания флеш-памяти</translation>
    </message>
    <message>
        <source>Current firmware is not selected</source>
        <translation>Текущая прошивка не выбрана</translation>
    </message>
    <message>
        <source>Unsupported firmware type</source>
        <translation>Неподдерживаемый тип прошивки</translation>
    </message>
    <message>
        <source>Flash write enable error</source>
        <translation>Ошибка разрешения записи во флеш-память</translation>
    </message>
    <message>
        <source>Flash write disable error</source>
        <translation>Ошибка запрета записи во флеш-память</translation>
    </message>
    <message>
        <source>Flash read protection code write error</source>
        <translation>Ошибка записи кода защиты флеш-памяти от чтения</translation>
    </message>
    <message>
        <source>Invalid firmware file format</source>
        <translation>Неверный формат файла прошивки</translation>
    </message>
    <message>
        <source>No firmware hash present in file</source>
        <translation>В файле нет хеш-суммы прошивки</translation>
    </message>
    <message>
        <source>File contains unsupported firmware block count</source>
        <translation>Файл содержит неподдерживаемое количество блоков прошивки</translation>
    </message>
    <message>
        <source>Invalid firmware region number</source>
        <translation>Неверный номер области прошивки</translation>
    </message>
    <message>
        <source>Main region data was not found in file</source>
        <translation>В файле не найдены данные основной области</translation>
    </message>
    <message>
        <source>File is not allowed to be used as specified firmware type</source>
        <translation>Файл нельзя использовать как прошивку указанного типа</translation>
    </message>
    <message>
        <source>Firmware is for invalid chip type</source>
        <translation>Прошивка предназначена для микросхемы другого типа</translation>
    </message>
    <message>
        <source>Signature is not present in file</source>
        <translation>В файле нет подписи</translation>
    </message>
    <message>
        <source>Metafile format is not supported by device</source>
        <translation>Устройство не поддерживает формат метафайла</translation>
    </message>
    <message>
        <source>Metafile format is required for this device</source>
        <translation>Для этого устройства требуется формат метафайла</translation>
    </message>
    <message>
        <source>Cannot decrypt data in file</source>
        <translation>Не удаётся расшифровать данные в файле</translation>
    </message>
    <message>
        <source>Firmware data must be encrypted</source>
        <translation>Данные прошивки должны быть зашифрованы</translation>
    </message>
    <message>
        <source>Firmware data is not present in file</source>
        <translation>В файле нет данных прошивки</translation>
    </message>
    <message>
        <source>Invalid encryption key</source>
        <translation>Неверный ключ шифрования</translation>
    </message>
    <message>
        <source>Valid file ending is not detected</source>
        <translation>Не обнаружен корректный конец файла</translation>
    </message>
    <message>
        <source>Received not complete signature packet</source>
        <translation>Принят неполный пакет подписи</translation>
    </message>
    <message>
        <source>Invalid signature packet format</source>
        <translation>Неверный формат пакета подписи</translation>
    </message>
    <message>
        <source>Unsupported signature cryptographic algorithm</source>
        <translation>Неподдерживаемый криптографический алгоритм подписи</translation>
    </message>
    <message>
        <source>Unsupported signature hash algorithm</source>
        <translation>Неподдерживаемый алгоритм хеширования подписи</translation>
    </message>
    <message>
        <source>Utility error</source>
        <translation>Ошибка утилиты</translation>
    </message>
    <message>
        <source>Device error</source>
        <translation>Ошибка устройства</translation>
    </message>
    <message>
        <source>Interface error</source>
        <translation>Ошибка интерфейса</translation>
    </message>
    <message>
        <source>Error reported without an error code</source>
        <translation>Утилита сообщила об ошибке без кода ошибки</translation>
    </message>
    <message>
        <source>The boot utility ended with exit code %1</source>
        <translation>Утилита загрузчика завершилась с кодом %1</translation>
    </message>
    <message>
        <source>The boot utility crashed</source>
        <translation>Утилита загрузчика завершилась аварийно</translation>
    </message>
    <message>
        <source>Cannot execute ferro process</source>
        <translation>Не удаётся запустить процесс ferro</translation>
    </message>
    <message>
        <source>The boot utility printed nothing for %1 s and was stopped</source>
        <translation>Утилита загрузчика ничего не выводила %1 с и была остановлена</translation>
    </message>
    <message>
        <source>The firmware update was cancelled</source>
        <translation>Обновление прошивки отменено</translation>
    </message>
    <message>
        <source>Boot utility program &apos;%1&apos; not found</source>
        <translation>Программа утилиты загрузчика &apos;%1&apos; не найдена</translation>
    </message>
    <message>
        <source>Module &apos;%1&apos; is not connected</source>
        <translation>Модуль &apos;%1&apos; не подключён</translation>
    </message>
    <message>
        <source>Module &apos;%1&apos; runs firmware version &apos;%2&apos; after the update instead of &apos;%3&apos;</source>
        <translation>После обновления модуль &apos;%1&apos; работает с прошивкой версии &apos;%2&apos; вместо &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Firmware file &apos;%1&apos; has changed since it was chosen</source>
        <translation>Файл прошивки &apos;%1&apos; изменился после того, как был выбран</translation>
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

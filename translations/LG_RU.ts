<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>Файл настроек загрузчика %1 не найден, прошивку загрузить нельзя.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>Не удаётся прочитать файл настроек загрузчика %1, прошивку загрузить нельзя.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>В файле настроек загрузчика %1 нет BOOTLOADER/%2, прошивку загрузить нельзя.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>Неверный файл настроек загрузчика %1: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>Правило ключа keyRule пустое или содержит слишком много шагов.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>Шаг %1 правила ключа keyRule неверен.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>Маркер конца endMarker должен быть 8 байт (16 шестнадцатеричных цифр).</translation>
    </message>
</context>
<context>
    <name>BtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CCPAgreement</name>
    <message>
        <source>警告</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>Загрузка не началась, в ЭБУ ничего не изменено.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Установка связи...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Ошибка связи. Проверьте устройство!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>ЭБУ не ответил вовремя. Повторите загрузку!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Связь...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Связь установлена</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Доступ подтверждён</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Доступ запрещён!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Стирание flash, подождите...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Загрузка данных...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>Ошибка чтения образа прошивки. Загрузка прервана, программа в ЭБУ неполная. Повторите загрузку!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>Завершение...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Загрузка выполнена</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Ошибка последовательности данных!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Ошибка передачи данных!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>ЭБУ сообщил об ошибке: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Запись данных</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Байт</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Чтение данных</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>Адрес должен быть шестнадцатеричным числом от 0 до FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>Значение должно быть шестнадцатеричным числом от 0 до FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>Значение должно быть десятичным числом от 0 до 4294967295.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>Значение выходит за пределы %1 байт (максимум %2).</translation>
    </message>
</context>
<context>
    <name>CarInfoForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>车辆系统信息</source>
        <translation>Информация о системе автомобиля</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>Пробег [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>Пробег на бензине [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>Возд. фильтр [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>Газ. фильтр [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>Объём [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>Мощность [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>Редуктор</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>Жиклёр [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Длит. импульса</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Коррекция</translation>
    </message>
</context>
<context>
    <name>ClearProcesss</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FaultTexts</name>
    <message>
        <source>未知故障</source>
        <translation>Неизвестная неисправность</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>Не удаётся открыть файл прошивки: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>Неподдерживаемый тип файла прошивки: %1 (используйте файл .s19 или .fw)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>Не удаётся записать промежуточный файл образа: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>Файл прошивки, строка %1: неверный формат.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>Файл прошивки, строка %1 содержит не шестнадцатеричные символы.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>Файл прошивки, строка %1: ошибка контрольной суммы.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>Файл прошивки, строка %1: адрес вне диапазона.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>Файл прошивки слишком большой: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>В файле прошивки нет данных программы: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>Файл прошивки, строка %1 не декодируется в допустимую строку образа.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>Файл прошивки, строка %1: блок данных слишком длинный (более %2 байт).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>Файл прошивки: нет строк данных после строки %1.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>Файл прошивки: данные по адресу %1 вне области стирания flash (%2 - %3).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>Файл прошивки, строка %1: адрес перекрывает предыдущие данные.</translation>
    </message>
</context>
<context>
    <name>GasConForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>GasDiaDlg</name>
    <message>
        <source>故障转油设定</source>
        <translation>Неисправности с переходом на бензин</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>Неиспр. газовой форсунки</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>Неиспр. датчика темп. газа</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>Неиспр. бензиновой форсунки</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>Неиспр. датчика темп. редуктора</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>Неиспр. клапана редуктора</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>Давление газа слишком высокое</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>Неиспр. датчика давления газа</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>Темп. газа слишком высокая</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>Неиспр. датчика MAP</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>Темп. редуктора слишком высокая</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>Неисправность OBD двигателя</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>Темп. редуктора слишком низкая</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>Не удаётся прочитать значение </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> устройства FTDI</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> имеет неожиданный тип</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>Не удаётся записать ключ </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation>. Нет прав доступа?</translation>
    </message>
</context>
<context>
    <name>MainGUI</name>
    <message>
        <source>Quenby AUTOGAS</source>
        <translation>Quenby AUTOGAS</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Время впрыска [ms]</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source> 0.00  </source>
        <translation> 0.00  </translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source> 0.00</source>
        <translation> 0.00</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>G6</source>
        <translation>G6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>G8</source>
        <translation>G8</translation>
    </message>
    <message>
        <source>extra-inj</source>
        <translation>Доп.впрыск</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>Темп. ЭБУ</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Темп. ОЖ</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Темп. газа</translation>
    </message>
    <message>
        <source>真空压力</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>[Bar]</source>
        <translation>[Bar]</translation>
    </message>
    <message>
        <source>燃气压力</source>
        <translation>Давл. газа</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>涡轮压力</source>
        <translation>Давл. турбо</translation>
    </message>
    <message>
        <source>涡轮模拟</source>
        <translation>Эмул. турбо</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Кисл. датчик</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Эмул. напряж.</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>УОЗ</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>Доп. бензин</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Корр. газа</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>STFT</source>
        <translation>STFT</translation>
    </message>
    <message>
        <source>B2 </source>
        <translation>B2 </translation>
    </message>
    <message>
        <source>B1 </source>
        <translation>B1 </translation>
    </message>
    <message>
        <source>LTFT</source>
        <translation>LTFT</translation>
    </message>
    <message>
        <source>载入设定</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Завод. настр.</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Датчики/исполн.</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Инфо об авто</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Параметры двигателя</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Цилиндры</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 цилиндр</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 цилиндра</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 цилиндра</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 цилиндра</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 цилиндров</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 цилиндров</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 цилиндров</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Тип двигателя</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Тип топлива</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Метан (CNG)</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>Пропан (LPG)</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Источник сигнала оборотов</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Тип сигнала оборотов</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Слабый сигнал</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Сильный сигнал</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Напряжение распознавания форсунок</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>Напряж. форсунок (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>Задать напряж. распозн.</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Напряж. управления форс.</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Тип впрыска бензина</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Последовательный</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Последовательный MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Групповой</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Прочие настройки</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Тип впрыска газа</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>Опережение 0.5 цил.</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>Опережение 1 цил.</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>Опережение 1.5 цил.</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>Опережение 2 цил.</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>Угол задержки впрыска (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Тип эмуляции форсунок</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Тип эмуляции 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Тип эмуляции 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Тип эмуляции 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Тип эмуляции 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>Тип эмуляции 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>Тип эмуляции 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>Тип эмуляции 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>Тип эмуляции 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>Ширина эмуляции форсунок (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>Ширина отсечки форсунок (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>Задержка отсечки (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>Время фильтра (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Время предзаряда (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Мин. импульс бензина (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Порядок цилиндров</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Авто старт-стоп</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Настройки коленвала</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Тип сигнала коленвала</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Индукт., 2 провода</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Сигнал Холла 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Сигнал Холла 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Индукт., 1 провод</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Физ. число зубьев</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Общее число зубьев</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Вмешательство в УОЗ</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Не исп.</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>При переключении</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>При запуске</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Тип опережения зажигания</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Ширина эмуляции (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Шаг эмуляции</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Задержка увел. эмуляции</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Задержка умен. эмуляции</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Переключение на газ</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Режим переключения</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>При разгоне</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>При торможении</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Обороты (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Темп. ОЖ (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Поцилиндровое переключение</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Задержка бензин-газ (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Переключение на бензин</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Мин. обороты (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Макс. обороты (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Мин. темп. ОЖ (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Мин. давление (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Задержка низк. давл. (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>Рабочее давление (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>Добавка бензина</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>Режим высоких оборотов</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>Газ + бензин</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>Бензин</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>Учитывать скорость</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>Скорость (km/h):</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>Диапазон скорости</translation>
    </message>
    <message>
        <source>从</source>
        <translation>от</translation>
    </message>
    <message>
        <source>到</source>
        <translation>до</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>Диапазон оборотов</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>Время впрыска добавки бензина (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>Добавка бензина (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Датчики и исполн. устройства </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Тип эмуляции датчика</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Не подключён</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>Кисл. датчик 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>Кисл. датчик 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>Кисл. датчик 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Тип давления газа</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Относительное</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Датчик давления газа</translation>
    </message>
    <message>
        <source>Zelvar 4  bar</source>
        <translation>Zelvar 4  bar</translation>
    </message>
    <message>
        <source>4.5bar</source>
        <translation>4.5bar</translation>
    </message>
    <message>
        <source>6  bar</source>
        <translation>6  bar</translation>
    </message>
    <message>
        <source>歧管压力传感器类型</source>
        <translation>Тип датчика MAP</translation>
    </message>
    <message>
        <source>1.0 bar</source>
        <translation>1.0 bar</translation>
    </message>
    <message>
        <source>1.5 bar</source>
        <translation>1.5 bar</translation>
    </message>
    <message>
        <source>2.0 bar</source>
        <translation>2.0 bar</translation>
    </message>
    <message>
        <source>Zelvar 2.5 bar</source>
        <translation>Zelvar 2.5 bar</translation>
    </message>
    <message>
        <source>3.0 bar</source>
        <translation>3.0 bar</translation>
    </message>
    <message>
        <source>4.0 bar</source>
        <translation>4.0 bar</translation>
    </message>
    <message>
        <source>仿真信号</source>
        <translation>Эмулир. сигнал</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Датчик темп. ОЖ</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>Zelvar 4.7K</source>
        <translation>Zelvar 4.7K</translation>
    </message>
    <message>
        <source>10K</source>
        <translation>10K</translation>
    </message>
    <message>
        <source>气温传感器</source>
        <translation>Датчик темп. газа</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Датчик утечки газа</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Передний датчик</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Задний датчик</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Передний + задний</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>Задержка тревоги (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Раннее открытие клапана</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Тип переключателя</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Тип 2</translation>
    </message>
    <message>
        <source>液晶</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Тип форсунок</translation>
    </message>
    <message>
        <source>Zelvar 1 Ohm</source>
        <translation>Zelvar 1 Ohm</translation>
    </message>
    <message>
        <source>Zelvar 2 Ohm</source>
        <translation>Zelvar 2 Ohm</translation>
    </message>
    <message>
        <source>Zelvar 3 Ohm</source>
        <translation>Zelvar 3 Ohm</translation>
    </message>
    <message>
        <source>I-PLUS</source>
        <translation>I-PLUS</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XS15</source>
        <translation>Matrix XS15</translation>
    </message>
    <message>
        <source>Matrix XS20</source>
        <translation>Matrix XS20</translation>
    </message>
    <message>
        <source>Matrix HD 544 2ohm</source>
        <translation>Matrix HD 544 2ohm</translation>
    </message>
    <message>
        <source>Matrix HS</source>
        <translation>Matrix HS</translation>
    </message>
    <message>
        <source>Valtek</source>
        <translation>Valtek</translation>
    </message>
    <message>
        <source>Valtek 30 3ohm</source>
        <translation>Valtek 30 3ohm</translation>
    </message>
    <message>
        <source>Valtek 30 2ohm</source>
        <translation>Valtek 30 2ohm</translation>
    </message>
    <message>
        <source>Valtek 34</source>
        <translation>Valtek 34</translation>
    </message>
    <message>
        <source>IG1 3ohm</source>
        <translation>IG1 3ohm</translation>
    </message>
    <message>
        <source>IG1 2ohm</source>
        <translation>IG1 2ohm</translation>
    </message>
    <message>
        <source>IG3 2ohm</source>
        <translation>IG3 2ohm</translation>
    </message>
    <message>
        <source>IG3 2.8ohm</source>
        <translation>IG3 2.8ohm</translation>
    </message>
    <message>
        <source>IG5 3ohm</source>
        <translation>IG5 3ohm</translation>
    </message>
    <message>
        <source>IG5 2ohm</source>
        <translation>IG5 2ohm</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>HANA 1.9ohm</source>
        <translation>HANA 1.9ohm</translation>
    </message>
    <message>
        <source>HANA 1.3ohm</source>
        <translation>HANA 1.3ohm</translation>
    </message>
    <message>
        <source>OMVL Fast</source>
        <translation>OMVL Fast</translation>
    </message>
    <message>
        <source>Dymco 1.7</source>
        <translation>Dymco 1.7</translation>
    </message>
    <message>
        <source>喷阀低温补偿</source>
        <translation>Холодная коррекция форсунок</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Слабая</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Сильная</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Подогрев форсунок</translation>
    </message>
    <message>
        <source>-20°C</source>
        <translation>-20°C</translation>
    </message>
    <message>
        <source>-10°C</source>
        <translation>-10°C</translation>
    </message>
    <message>
        <source>0°C</source>
        <translation>0°C</translation>
    </message>
    <message>
        <source>10°C</source>
        <translation>10°C</translation>
    </message>
    <message>
        <source>20°C</source>
        <translation>20°C</translation>
    </message>
    <message>
        <source>最小喷气脉宽(ms)</source>
        <translation>Мин. импульс газа (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>Мин. импульс газа, торм. (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>MAP смены мин. импульса (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Макс. импульс газа (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Датчик уровня газа</translation>
    </message>
    <message>
        <source>Zelvar 1050</source>
        <translation>Zelvar 1050</translation>
    </message>
    <message>
        <source>Zelvar 0-90ohm</source>
        <translation>Zelvar 0-90ohm</translation>
    </message>
    <message>
        <source>非标准</source>
        <translation>Нестандартный</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Нестандартный, инверсный</translation>
    </message>
    <message>
        <source>LEV1</source>
        <translation>LEV1</translation>
    </message>
    <message>
        <source>LEV2</source>
        <translation>LEV2</translation>
    </message>
    <message>
        <source>LEV3</source>
        <translation>LEV3</translation>
    </message>
    <message>
        <source>LEV4</source>
        <translation>LEV4</translation>
    </message>
    <message>
        <source>当前气量：</source>
        <translation>Текущий уровень:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Настройки форсунок</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Корр. %</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>I4</source>
        <translation>I4</translation>
    </message>
    <message>
        <source>font: 12pt &quot;Times New Roman&quot;;</source>
        <translation>font: 12pt &quot;Times New Roman&quot;;</translation>
    </message>
    <message>
        <source>I5</source>
        <translation>I5</translation>
    </message>
    <message>
        <source>I6</source>
        <translation>I6</translation>
    </message>
    <message>
        <source>I7</source>
        <translation>I7</translation>
    </message>
    <message>
        <source>I8</source>
        <translation>I8</translation>
    </message>
    <message>
        <source>断开氧传感器</source>
        <translation>Отключить кисл. датчик</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Включить эмуляцию O2</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Низк. част.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Выс. част.</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Коэффициент A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Коэффициент B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Макс. импульс (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Мин. импульс (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Мин. давл. рампы (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Макс. давл. рампы (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Доп. впрыск</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Фильтр доп. впрыска</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Коррекция доп. впрыска</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Время распозн. доп. впрыска (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Обогащение при разгоне</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Время распознавания (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>Бензин при торможении</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>Разрежение распозн. (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Горячий старт на газе</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Распознавание заправки</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>Двойные форсунки</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Подпитка бензином</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>ЭБУ не отключать</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Принуд. старт на газе</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Настройки ТО</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Время на газе (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Время на бензине (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Интервал ТО</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>300h</source>
        <translation>300h</translation>
    </message>
    <message>
        <source>500h</source>
        <translation>500h</translation>
    </message>
    <message>
        <source>800h</source>
        <translation>800h</translation>
    </message>
    <message>
        <source>1000h</source>
        <translation>1000h</translation>
    </message>
    <message>
        <source>2000h</source>
        <translation>2000h</translation>
    </message>
    <message>
        <source>5000h</source>
        <translation>5000h</translation>
    </message>
    <message>
        <source>8000h</source>
        <translation>8000h</translation>
    </message>
    <message>
        <source>服务剩余时间/h</source>
        <translation>До ТО осталось (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Записать серийный номер</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Кратк. коррекция B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Долг. коррекция B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Кратк. коррекция B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Долг. коррекция B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>Диагностика топл. системы OBD</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>Диагн. неисправностей OBD</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>CAN BUS2</source>
        <translation>CAN BUS2</translation>
    </message>
    <message>
        <source>K-Line</source>
        <translation>K-Line</translation>
    </message>
    <message>
        <source>自动清除故障</source>
        <translation>Автосброс неисправностей</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Сбрасывать автоматически</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Принуд. сброс</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Принуд. постоянный сброс</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Тип команды сброса</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Тип 1</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Тип 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Читать ошибки бензина</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Тип потока данных</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Напряж. кисл. датчика</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Ток кисл. датчика</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>Адаптация OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Работа с</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>При включении</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>Интервал OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Нижний предел (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Верхний предел (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>Обороты коррекции (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>Макс. коррекция (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>Задержка коррекции (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>Доп. настройки OBD</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Сброс кода 1: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Сброс кода 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Коды неисправностей</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>Автокалибровка на ХХ</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Мало</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Много</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Калибровка на повыш. об.</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Все форсунки вместе</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>Ход калибровки</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>Автокалибровка в движении</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>Включить калибровку в движении</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>Стиль калибровки в движении</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>Слегка бедная</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>Бедная</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>Диапазон калибровки в движении</translation>
    </message>
    <message>
        <source>±25</source>
        <translation>±25</translation>
    </message>
    <message>
        <source>±30</source>
        <translation>±30</translation>
    </message>
    <message>
        <source>±35</source>
        <translation>±35</translation>
    </message>
    <message>
        <source>±40</source>
        <translation>±40</translation>
    </message>
    <message>
        <source>±45</source>
        <translation>±45</translation>
    </message>
    <message>
        <source>±50</source>
        <translation>±50</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Общий коэфф.</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>По умолч.</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Общее смещение (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Коэфф. импульса</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Корр. импульса</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Корр. по давлению</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Корр. по темп. газа</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Корр. по темп. ОЖ</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Эмул. рампы</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Соотн. газ/бензин</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--Распред. впрыск</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--Корр. рампы</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--УОЗ (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--Остат. импульс (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>Задержка впрыска (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--Остат. бензин 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--Остат. бензин 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Корр. нагрузки B1</translation>
    </message>
    <message>
        <source>B1_P</source>
        <translation>B1_P</translation>
    </message>
    <message>
        <source>B1_G</source>
        <translation>B1_G</translation>
    </message>
    <message>
        <source>B1_D</source>
        <translation>B1_D</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Оси карты</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>Цветовая заливка</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Диагностика газовой системы</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>Бензин при серьёзной неиспр.</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Новый столбец</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>Тест электромагн. клапанов</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>Клапан</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>Форсунка 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>Форсунка 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>Форсунка 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>Форсунка 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>Форсунка 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>Форсунка 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>Форсунка 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>Форсунка 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>Клапан редуктора</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Автокалибровка</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Осциллограф</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Импульс [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Коэфф. [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Импульс [ms]: %1
Коэфф. [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Коррекция [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Импульс [ms]: %1
Коррекция [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Давление газа [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Коррекция [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Давление газа [bar]: %1
Коррекция [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Темп. газа [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Темп. газа [℃]: %1
Коррекция [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Темп. ОЖ [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Темп. ОЖ [℃]: %1
Коррекция [%]: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>Давление рампы [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>Давление рампы [V]: %1
Коэфф. [%]: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Записи осциллографа (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Наборы параметров (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Завод. настройки</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>USBCAN</source>
        <translation>USBCAN</translation>
    </message>
    <message>
        <source>USBUART</source>
        <translation>USBUART</translation>
    </message>
    <message>
        <source>数据线类型</source>
        <translation>Тип кабеля</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Ручное подключение</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Автоподключение</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>Не удалось сохранить настройку языка.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>Не удалось перезапустить программу. Новый язык будет применён при следующем запуске.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>Не удаётся записать запись осциллографа: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>Не удаётся прочитать запись осциллографа: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>Файл слишком большой для записи осциллографа (не более %1 MB).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>В файле слишком много каналов для записи осциллографа (не более %1).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>В канале слишком много значений для записи осциллографа (не более %1).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>Файл не является записью осциллографа.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Убедитесь, что обороты двигателя стабильны в пределах 2500~3000 RPM, ОЖ прогрета до 60 °C, а кондиционер, дворники и фары выключены!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Убедитесь, что двигатель работает на холостом ходу, ОЖ прогрета до 60 °C, а кондиционер, дворники и фары выключены!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Автокалибровка на ХХ завершена. Далее откалибруйте кривые и карты по режимам работы двигателя!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Проверьте, что обороты двигателя в пределах 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Проверьте, что двигатель работает на холостом ходу!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Проверьте, что нагрузка двигателя (давление во впуск. коллекторе) правдоподобна!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Давление газа ниже минимального!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Неисправность газовой системы!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Темп. ОЖ ниже 60 °C!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Давл. рампы</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Эмул. рампы</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>Эмул. наддува</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Коэфф. обогащения:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Коэфф. обеднения:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Корр. нагрузки B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Корр. непоср. впрыска</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Корр. распред. впрыска</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Мин. давл. рампы (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Для смены типа впрыска система сначала перейдёт на бензин. Изменить?</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>Для расчёта порядка работы система сначала перейдёт на бензин. Продолжить?</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Код неисправности</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Импульс бензина</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Импульс газа</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Темп. ЭБУ</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Темп. ОЖ</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Темп. газа</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Давл. газа</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (в памяти)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Доп. коды для сброса</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Скорость сброса</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>Код неисправности: P и четыре шестнадцатеричные цифры (например, P0420) или от одной до четырёх шестнадцатеричных цифр (например, 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>Защита от пропусков</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>Время фильтра (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>Время предзаряда</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>ЭБУ не подключён или его данные прочитаны не полностью. Подключите ЭБУ и повторите!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>Не удаётся сохранить файл набора параметров: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>Не удаётся прочитать файл набора параметров, или в нём нет допустимых настроек: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Загрузка заводских настроек</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>Серийный номер должен быть целым числом от 0 до %1.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>Записать серийный номер %1 в ЭБУ?</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Турбо</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Непосредственный впрыск</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Турбо, непоср. впрыск</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Одна катушка зажигания</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Две катушки зажигания</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Датчик оборотов 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Датчик оборотов 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Сигнал форсунки</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Датчик оборотов 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Датчик оборотов 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Датчик оборотов 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Датчик давления рампы</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Датчик рампы + эмул.</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>Двойная эмуляция</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>Коленвал, прямой</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>Коленвал, инверсный</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Коленвал</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>Справка не установлена. Программа ищет её в этой папке:
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Изменение значений карты</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Линейное</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MapHeadChange</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>T.inj</source>
        <translation>T.inj</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>Давление рампы</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据加载中</source>
        <translation>Загрузка данных</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>Вход администратора</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>CVN:</source>
        <translation>CVN:</translation>
    </message>
    <message>
        <source>CAL ID:</source>
        <translation>CAL ID:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>Неверное имя пользователя или пароль!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>ЭБУ не подключён: ничего не записано.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>В этом ЭБУ нет CAL ID и CVN: ничего не записано.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>CVN должен быть числом от 0 до 4294967295!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>CAL ID содержит не более %1 символов!</translation>
    </message>
</context>
<context>
    <name>SpinBoxForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TabBarForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>固件升级</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Файл программы</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Файлы прошивки (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>Выберите файл программы!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Идёт загрузка; закрытие окна прервёт её!</translation>
    </message>
</context>
<context>
    <name>fuelprocess</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>mapWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>Расширить выделение</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>Расширить выделение до строки</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>Расширить выделение до столбца</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Tinj/RPM</source>
        <translation>Tinj/RPM</translation>
    </message>
    <message>
        <source>Rp/RPM</source>
        <translation>Rp/RPM</translation>
    </message>
    <message>
        <source>Rp/MAP</source>
        <translation>Rp/MAP</translation>
    </message>
    <message>
        <source>MAP/RPM</source>
        <translation>MAP/RPM</translation>
    </message>
</context>
<context>
    <name>processDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>

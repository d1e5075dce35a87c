<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>Bootloader settings file %1 not found; the firmware cannot be downloaded.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>Cannot read the bootloader settings file %1; the firmware cannot be downloaded.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>The bootloader settings file %1 lacks BOOTLOADER/%2; the firmware cannot be downloaded.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>Invalid bootloader settings file %1: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>The key rule keyRule is empty or has too many steps.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>Step %1 of the key rule keyRule is invalid.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>The end marker endMarker must be 8 bytes (16 hexadecimal digits).</translation>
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
        <translation>Warning</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>The download did not start; nothing in the ECU was changed.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Establishing communication...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Communication failed. Please check the device!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>The ECU did not answer in time. Please download again!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Access confirmed</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Access denied!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Erasing flash, please wait...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Downloading data...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>Reading the firmware image failed. The download was stopped and the program in the ECU is incomplete. Please download again!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>Finishing...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Download successful</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Data sequence error!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Data transmission error!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>ECU reported error: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Write data</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>The address must be a hexadecimal number from 0 to FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>The value must be a hexadecimal number from 0 to FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>The value must be a decimal number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>The value exceeds the range of %1 byte(s) (maximum %2).</translation>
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
        <translation>Vehicle system information</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>Mileage [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>Petrol mileage [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>Air filter [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>Gas filter [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>Capacity [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>Power [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>Reducer</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>Nozzle [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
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
        <translation>Unknown fault</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>Cannot open the firmware file: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>Unsupported firmware file type: %1 (use a .s19 or .fw file)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>Cannot write the intermediate image file: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>Firmware file line %1: bad format.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>Firmware file line %1 contains non-hexadecimal characters.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>Firmware file line %1: checksum error.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>Firmware file line %1: address out of range.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>Firmware file too large: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>The firmware file holds no program data: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>Firmware file line %1 does not decode into a valid image line.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>Firmware file line %1: data block too long (over %2 bytes).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>Firmware file: data lines missing after line %1.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>Firmware file: the data at address %1 lies outside the flash erase range (%2 to %3).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>Firmware file line %1: the address overlaps earlier data.</translation>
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
        <translation>Faults that switch to petrol</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>Gas injector fault</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>Gas temperature sensor fault</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>Petrol injector fault</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>Reducer temperature sensor fault</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>Reducer solenoid valve fault</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>Gas pressure too high</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>Gas pressure sensor fault</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>Gas temperature too high</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>MAP sensor fault</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>Reducer temperature too high</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>Engine OBD fault</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>Reducer temperature too low</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>Cannot read the FTDI device&apos;s </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> value</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> has an unexpected type</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>Cannot write the </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation> key. Missing permissions?</translation>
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
        <translation>Menu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Injection time [ms]</translation>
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
        <translation>Extra inj.</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>ECU temp.</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Coolant</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Gas temp.</translation>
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
        <translation>Gas press.</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>涡轮压力</source>
        <translation>Turbo press.</translation>
    </message>
    <message>
        <source>涡轮模拟</source>
        <translation>Turbo emul.</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>O2 sensor</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Emul. voltage</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Ign. advance</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>Extra petrol</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Gas corr.</translation>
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
        <translation>Load settings</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Changeover</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensors/actuators</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Vehicle info</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Engine parameters</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 cylinder</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 cylinders</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 cylinders</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 cylinders</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 cylinders</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 cylinders</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 cylinders</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Fuel type</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>RPM signal source</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>RPM signal type</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Weak signal</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Strong signal</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Injector detection voltage</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>Injector voltage (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>Set detection voltage</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Injector drive voltage</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Petrol injection mode</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Sequential MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Gas injection mode</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>Advance 0.5 cyl.</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>Advance 1 cyl.</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>Advance 1.5 cyl.</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>Advance 2 cyl.</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>Injection delay angle (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Injector emulation type</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emulation type 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emulation type 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emulation type 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emulation type 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>Emulation type 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>Emulation type 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>Emulation type 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>Emulation type 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>Injector emulation width (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>Injector cut-off width (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>Cut-off delay (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>Software filter time (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Injection pre-charge time (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Min. petrol pulse width (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Firing order</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Auto start-stop</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Crankshaft settings</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Crank signal type</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Inductive, 2-wire</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Hall signal 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Hall signal 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Inductive, 1-wire</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Physical crank teeth</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Total crank teeth</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Advance intervention</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>On changeover</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>At start</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Ignition advance type</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Emulation width (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Emulation step</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Emulation increase delay</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Emulation decrease delay</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Changeover to gas</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Changeover mode</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>On acceleration</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>On deceleration</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Engine speed (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Coolant temp. (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Cyl.-by-cyl. changeover</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Petrol-to-gas delay (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Changeover to petrol</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Min. engine speed (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Max. engine speed (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Min. coolant temp. (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Min. pressure (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Low-pressure delay (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>Working pressure (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>Petrol addition</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>High-speed mode</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>Gas + petrol</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>Use vehicle speed</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>Vehicle speed (km/h):</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>Vehicle speed range</translation>
    </message>
    <message>
        <source>从</source>
        <translation>from</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>RPM range</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>Petrol addition injection time (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>Petrol added (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensors and actuators </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Sensor emulation type</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>0-1V O2 sensor</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>0-5V O2 sensor</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>5-0V O2 sensor</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Gas pressure type</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Gas pressure sensor</translation>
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
        <translation>MAP sensor type</translation>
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
        <translation>Emulated signal</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Coolant temp. sensor</translation>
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
        <translation>Gas temp. sensor</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Gas leak sensor</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Front sensor</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Rear sensor</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Front + rear</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>Gas alarm delay (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Early valve opening</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Switch type</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>液晶</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Injector type</translation>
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
        <translation>Injector cold compensation</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Injector heating</translation>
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
        <translation>Min. gas pulse width (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>Min. gas pulse, decel. (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>Min. pulse switch MAP (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Max. gas pulse width (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Gas level sensor</translation>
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
        <translation>Non-standard</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Non-standard, inverted</translation>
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
        <translation>Current level:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Injector settings</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Corr. (%)</translation>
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
        <translation>Disconnect O2 sensor</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Enable O2 emulation</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Low freq.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>High freq.</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Max. pulse width (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Min. pulse width (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Min. rail pressure (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Max. rail pressure (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Extra injection</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Extra injection filter</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Extra injection correction</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Extra injection detection time (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Acceleration enrichment</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Detection time (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>Petrol on deceleration</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>Detection vacuum (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Hot start on gas</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Refuelling detection</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>Dual injectors</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Petrol supplement</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>Keep ECU powered</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Forced gas start</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Service settings</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Time on gas (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Time on petrol (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Service interval</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Not set</translation>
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
        <translation>Service due in (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Write serial number</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Short-term trim B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Long-term trim B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Short-term trim B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Long-term trim B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>OBD fuel system diagnosis</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>OBD fault diagnosis</translation>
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
        <translation>Auto-clear faults</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Clear automatically</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Forced clear</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Forced continuous clear</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Clear command type</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Type 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Read petrol faults</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Data stream type</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>O2 sensor voltage</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>O2 sensor current</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>OBD adaptation</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Active from</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>At power-on</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>OBD interval (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Lower limit (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Upper limit (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>Correction speed (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>Max. correction (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>Correction delay (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>OBD extra settings</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Clear code 1: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Clear code 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Fault codes</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>Idle auto-calibration</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Too low</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Too high</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Calibrate at raised RPM</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>All injectors together</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>Calibration progress</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>Driving auto-calibration</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>Enable driving auto-calibration</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>Driving calibration style</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>Slightly lean</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>Lean</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>Driving calibration range</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Overall ratio</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Overall offset (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Pulse ratio</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Pulse corr.</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Pressure corr.</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Gas temp. corr.</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Coolant corr.</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Rail emul.</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Gas/petrol ratio</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--Port injection</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--Rail corr.</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--Ign. advance (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--Resid. pulse (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>Inj. delay (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--Resid. petrol 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--Resid. petrol 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Load corr. B1</translation>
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
        <translation>Restore default</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Edit map axes</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>Colour shading</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Gas system diagnosis</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>Petrol on serious fault</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>Freeze frame</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>New column</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>Solenoid valve test</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>Valve</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>Injector 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>Injector 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>Injector 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>Injector 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>Injector 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>Injector 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>Injector 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>Injector 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>Reducer valve</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Auto calibration</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Pulse width [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Ratio [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Pulse width [ms]: %1
Ratio [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Correction [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Pulse width [ms]: %1
Correction [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Gas pressure [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Correction [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Gas pressure [bar]: %1
Correction [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Gas temp. [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Gas temp. [℃]: %1
Correction [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Coolant temp. [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Coolant temp. [℃]: %1
Correction [%]: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>Rail pressure [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>Rail pressure [V]: %1
Ratio [%]: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Oscilloscope recordings (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Parameter sets (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Restore factory</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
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
        <translation>Cable type</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>Manual connection</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Automatic connection</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>The language setting could not be saved.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>The program could not restart. The new language takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>Cannot write the oscilloscope recording: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>Cannot read the oscilloscope recording: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>The file is too large for an oscilloscope recording (at most %1 MB).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>The file has too many channels for an oscilloscope recording (at most %1).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>A channel holds too many values for an oscilloscope recording (at most %1).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>The file is not an oscilloscope recording.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Make sure the engine speed is steady at 2500~3000 RPM, the coolant has reached 60 °C, and the air conditioning, wipers and headlights are off!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Make sure the engine is idling, the coolant has reached 60 °C, and the air conditioning, wipers and headlights are off!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Idle auto-calibration finished. Next, calibrate the curves and the maps for the engine&apos;s operating conditions!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Check that the engine speed is within 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Check that the engine is idling!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Check that the engine load (manifold pressure) is plausible!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Gas pressure below the minimum!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Gas system fault!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Coolant below 60 °C!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Rail press.</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Rail emul.</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>Boost emul.</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Enrichment factor:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Leaning factor:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Load corr. B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Direct corr.</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Port corr.</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Min. rail pressure (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Changing the injection mode switches the system to petrol first. Change it?</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>Calculating the firing order switches the system to petrol first. Go on?</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Petrol pulse</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Gas pulse</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>ECU temp.</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Coolant</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Gas temp.</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Gas press.</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (stored)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Extra codes to clear</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Clear rate</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>A fault code is P and four hexadecimal digits (such as P0420), or one to four hexadecimal digits (such as 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>Misfire protection</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>Filter time (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>Pre-charge time</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>The ECU is not connected, or its data has not been read completely. Connect the ECU and try again!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>Cannot save the parameter set file: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>Cannot read the parameter set file, or it holds no valid settings: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Loading settings</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Restore the factory settings?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Loading factory settings</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>The serial number must be a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>Write serial number %1 to the ECU?</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Direct injection</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo, direct inj.</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Single ignition coil</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Dual ignition coil</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>RPM sensor 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>RPM sensor 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Injector signal</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>RPM sensor 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>RPM sensor 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>RPM sensor 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Rail pressure sensor</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Rail sensor + emul.</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>Dual emulation</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>Crankshaft, normal</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>Crankshaft, inverted</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Crankshaft</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>The help documents are not installed. The program looks for them in this folder:
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Change map values</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>Rail pressure</translation>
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
        <translation>Loading data</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>Administrator login</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Write</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>User name cannot be empty!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Password cannot be empty!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>The ECU is not connected: nothing was written.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>This ECU has no CAL ID or CVN: nothing was written.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>CVN must be a number from 0 to 4294967295!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>CAL ID takes at most %1 characters!</translation>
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
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Program file</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Firmware files (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>Please choose a program file!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>A download is running; closing the window stops it!</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>Extend selection</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>Extend selection to row</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>Extend selection to column</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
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

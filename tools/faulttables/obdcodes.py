# Generic powertrain trouble codes (P0xxx and the common P2xxx) with their
# usual meanings, in English and Chinese. Families that share a pattern are
# built from a subject and a run of suffixes, so both languages stay aligned.

CODES = {}


def add(code, en, zh):
    """Adds P<code>. The code is an int whose decimal digits are the code's
    four digits (420 is P0420), so that runs of codes count in decimal, or a
    four-character string for codes with a letter ("000A")."""
    text = code if isinstance(code, str) else "%04d" % code
    assert len(text) == 4, text
    number = int(text, 16)
    assert number not in CODES, "duplicate code P%s" % code
    assert ":" not in en and ":" not in zh, "a colon would split the line"
    CODES[number] = (en, zh)


def run(start, subject, suffixes, qual=("", "")):
    """Adds one code per suffix, numbered from start."""
    for i, (sen, szh) in enumerate(suffixes):
        add(start + i, subject[0] + sen + qual[0], subject[1] + szh + qual[1])
    return start + len(suffixes)


def bank(n):
    return (" (Bank %d)" % n, "（第%d排）" % n)


def bs(b, s):
    return (" (Bank %d Sensor %d)" % (b, s), "（第%d排传感器%d）" % (b, s))


def q(letter):
    return '"%s"' % letter


# Suffix runs ---------------------------------------------------------------
MALF = (" Circuit Malfunction", "电路故障")
RP = (" Circuit Range/Performance", "电路范围/性能问题")
LOW_IN = (" Circuit Low Input", "电路低输入")
HIGH_IN = (" Circuit High Input", "电路高输入")
INTERM = (" Circuit Intermittent", "电路间歇故障")
INPUT5 = [MALF, RP, LOW_IN, HIGH_IN, INTERM]
INPUT4 = [MALF, RP, LOW_IN, HIGH_IN]

BARE5 = [(" Malfunction", "故障"), (" Range/Performance", "范围/性能问题"),
         (" Low Input", "低输入"), (" High Input", "高输入"), (" Intermittent", "间歇故障")]

CIRC = (" Circuit", "电路")
CIRC_RP = (" Circuit Range/Performance", "电路范围/性能问题")
CIRC_LOW = (" Circuit Low", "电路低")
CIRC_HIGH = (" Circuit High", "电路高")
CIRC_INT = (" Circuit Intermittent", "电路间歇故障")
CIRC_INT_ERR = (" Circuit Intermittent/Erratic", "电路间歇/不稳定")
CIRC_OPEN = (" Circuit/Open", "电路/开路")
NEW5 = [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT]
NEW4 = [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH]
CIRC3 = [CIRC, CIRC_LOW, CIRC_HIGH]
OPEN3 = [CIRC_OPEN, CIRC_LOW, CIRC_HIGH]
OPEN4 = [CIRC_OPEN, CIRC_RP, CIRC_LOW, CIRC_HIGH]
CTL_OPEN3 = [(" Control Circuit/Open", "控制电路/开路"), (" Control Circuit Low", "控制电路低"),
             (" Control Circuit High", "控制电路高")]
CTL_OPEN4 = [(" Control Circuit/Open", "控制电路/开路"),
             (" Control Circuit Range/Performance", "控制电路范围/性能问题"),
             (" Control Circuit Low", "控制电路低"), (" Control Circuit High", "控制电路高")]
CTL_RP3 = [(" Control Circuit Range/Performance", "控制电路范围/性能问题"),
           (" Control Circuit Low", "控制电路低"), (" Control Circuit High", "控制电路高")]
SOLENOID5 = [(" Malfunction", "故障"), (" Performance or Stuck Off", "性能不良或卡在关闭位置"),
             (" Stuck On", "卡在开启位置"), (" Electrical", "电气故障"),
             (" Intermittent", "间歇故障")]
SPEED4 = [MALF, RP, (" Circuit No Signal", "电路无信号"), INTERM]
SPEED4_NEW = [CIRC, CIRC_RP, (" Circuit No Signal", "电路无信号"), CIRC_INT]

# Common subjects -----------------------------------------------------------
O2 = ("O2 Sensor", "氧传感器")
HO2S_HEATER = ("HO2S Heater Control", "加热型氧传感器加热器控制")
HO2S_RES = ("HO2S Heater Resistance", "加热型氧传感器加热器电阻")
TP = ("Throttle/Pedal Position Sensor/Switch", "节气门/踏板位置传感器/开关")
EGR = ("Exhaust Gas Recirculation", "废气再循环")
EVAP = ("Evaporative Emission Control System", "蒸发排放控制系统")
AIR = ("Secondary Air Injection System", "二次空气喷射系统")
TAC = ("Throttle Actuator Control", "节气门执行器控制")
FLUID_P = ("Transmission Fluid Pressure Sensor/Switch", "变速器油压传感器/开关")
IGN_COIL = ("Ignition Coil", "点火线圈")


def p0000():
    run(1, ("Fuel Volume Regulator Control", "燃油量调节器控制"),
        [CIRC_OPEN, CIRC_RP, CIRC_LOW, CIRC_HIGH])
    run(5, ("Fuel Shutoff Valve " + q("A") + " Control", "燃油切断阀" + q("A") + "控制"),
        OPEN3)
    add(8, "Engine Position System Performance (Bank 1)", "发动机位置系统性能（第1排）")
    add(9, "Engine Position System Performance (Bank 2)", "发动机位置系统性能（第2排）")
    for number, cam, b in (("000A", "A", 1), ("000B", "B", 1), ("000C", "A", 2),
                           ("000D", "B", 2)):
        add(number, q(cam) + " Camshaft Position Slow Response" + bank(b)[0],
            q(cam) + "凸轮轴位置响应缓慢" + bank(b)[1])
    for base, b in ((10, 1), (20, 2)):
        for off, cam in ((0, "A"), (3, "B")):
            subject = q(cam) + " Camshaft Position"
            zsubject = q(cam) + "凸轮轴位置"
            add(base + off, subject + " Actuator Circuit" + bank(b)[0],
                zsubject + "执行器电路" + bank(b)[1])
            add(base + off + 1, subject + " - Timing Over-Advanced or System Performance"
                + bank(b)[0], zsubject + "正时过度提前或系统性能" + bank(b)[1])
            add(base + off + 2, subject + " - Timing Over-Retarded" + bank(b)[0],
                zsubject + "正时过度滞后" + bank(b)[1])
    for number, b, s in ((16, 1, "A"), (17, 1, "B"), (18, 2, "A"),
                         (19, 2, "B")):
        add(number, "Crankshaft Position - Camshaft Position Correlation (Bank %d Sensor %s)"
            % (b, s), "曲轴位置与凸轮轴位置相关性（第%d排传感器%s）" % (b, s))
    for number, valve, zvalve, b in ((26, "Intake", "进气门", 1),
                                     (27, "Exhaust", "排气门", 1),
                                     (28, "Intake", "进气门", 2),
                                     (29, "Exhaust", "排气门", 2)):
        add(number, valve + " Valve Control Solenoid Circuit Range/Performance" + bank(b)[0],
            zvalve + "控制电磁阀电路范围/性能问题" + bank(b)[1])
    heater = [(" Circuit", "电路"), CIRC_LOW, CIRC_HIGH]
    run(30, HO2S_HEATER, heater, bs(1, 1))
    run(33, ("Turbo/Super Charger Bypass Valve Control", "涡轮/机械增压器旁通阀控制"), CIRC3)
    run(36, HO2S_HEATER, heater, bs(1, 2))
    add(39, "Turbo/Super Charger Bypass Valve Control Circuit Range/Performance",
        "涡轮/机械增压器旁通阀控制电路范围/性能问题")
    add(40, "O2 Sensor Signals Swapped Bank 1 Sensor 1 / Bank 2 Sensor 1",
        "氧传感器信号互换（第1排传感器1/第2排传感器1）")
    add(41, "O2 Sensor Signals Swapped Bank 1 Sensor 2 / Bank 2 Sensor 2",
        "氧传感器信号互换（第1排传感器2/第2排传感器2）")
    run(42, HO2S_HEATER, heater, bs(1, 3))
    run(45, ("Turbo/Super Charger Boost Control " + q("A"), "涡轮/机械增压器增压控制" + q("A")),
        OPEN4)
    add(49, "Turbo/Super Charger Turbine Overspeed", "涡轮/机械增压器涡轮超速")
    run(50, HO2S_HEATER, heater, bs(2, 1))
    add(53, "HO2S Heater Resistance (Bank 1 Sensor 1)", "加热型氧传感器加热器电阻（第1排传感器1）")
    add(54, "HO2S Heater Resistance (Bank 1 Sensor 2)", "加热型氧传感器加热器电阻（第1排传感器2）")
    add(55, "HO2S Heater Resistance (Bank 1 Sensor 3)", "加热型氧传感器加热器电阻（第1排传感器3）")
    run(56, HO2S_HEATER, heater, bs(2, 2))
    add(59, "HO2S Heater Resistance (Bank 2 Sensor 1)", "加热型氧传感器加热器电阻（第2排传感器1）")
    add(60, "HO2S Heater Resistance (Bank 2 Sensor 2)", "加热型氧传感器加热器电阻（第2排传感器2）")
    add(61, "HO2S Heater Resistance (Bank 2 Sensor 3)", "加热型氧传感器加热器电阻（第2排传感器3）")
    run(62, HO2S_HEATER, heater, bs(2, 3))
    add(65, "Air Assisted Injector Control Range/Performance", "空气辅助喷油器控制范围/性能问题")
    add(66, "Air Assisted Injector Control Circuit or Circuit Low", "空气辅助喷油器控制电路故障或电路低")
    add(67, "Air Assisted Injector Control Circuit High", "空气辅助喷油器控制电路高")
    add(68, "MAP/MAF - Throttle Position Correlation", "进气歧管压力/空气流量与节气门位置相关性")
    add(69, "Manifold Absolute Pressure - Barometric Pressure Correlation",
        "进气歧管绝对压力与大气压力相关性")
    run(70, ("Ambient Air Temperature Sensor", "环境空气温度传感器"),
        [CIRC, (" Range/Performance", "范围/性能问题"), CIRC_LOW, CIRC_HIGH, CIRC_INT])
    for base, b in ((75, 1), (81, 2)):
        run(base, ("Intake Valve Control Solenoid", "进气门控制电磁阀"), CIRC3, bank(b))
        run(base + 3, ("Exhaust Valve Control Solenoid", "排气门控制电磁阀"), CIRC3, bank(b))
    add(87, "Fuel Rail/System Pressure - Too Low", "油轨/燃油系统压力过低")
    add(88, "Fuel Rail/System Pressure - Too High", "油轨/燃油系统压力过高")
    add(89, "Fuel Pressure Regulator 1 Performance", "燃油压力调节器1性能")
    run(90, ("Fuel Pressure Regulator 1 Control", "燃油压力调节器1控制"), CIRC3)
    add(93, "Fuel System Leak Detected - Large Leak", "检测到燃油系统泄漏（大泄漏）")
    add(94, "Fuel System Leak Detected - Small Leak", "检测到燃油系统泄漏（小泄漏）")
    run(95, ("Intake Air Temperature Sensor 2", "进气温度传感器2"),
        [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR])


def p0100():
    run(100, ("Mass or Volume Air Flow", "质量或体积空气流量"), INPUT5)
    run(105, ("Manifold Absolute Pressure/Barometric Pressure", "进气歧管绝对压力/大气压力"),
        INPUT5)
    run(110, ("Intake Air Temperature", "进气温度"), INPUT5)
    run(115, ("Engine Coolant Temperature", "发动机冷却液温度"), INPUT5)
    run(120, (TP[0] + " A", TP[1] + "A"), INPUT5)
    add(125, "Insufficient Coolant Temperature for Closed Loop Fuel Control",
        "冷却液温度不足以进入闭环燃油控制")
    add(126, "Insufficient Coolant Temperature for Stable Operation", "冷却液温度不足以稳定运行")
    add(127, "Intake Air Temperature Too High", "进气温度过高")
    add(128, "Coolant Thermostat (Coolant Temperature Below Thermostat Regulating Temperature)",
        "冷却液节温器故障（冷却液温度低于节温器调节温度）")
    add(129, "Barometric Pressure Too Low", "大气压力过低")
    o2 = [MALF, (" Circuit Low Voltage", "电路电压过低"), (" Circuit High Voltage", "电路电压过高"),
          (" Circuit Slow Response", "电路响应缓慢"), (" Circuit No Activity Detected", "电路无活动"),
          (" Heater Circuit Malfunction", "加热器电路故障")]
    for base, b, s in ((130, 1, 1), (136, 1, 2), (142, 1, 3), (150, 2, 1),
                       (156, 2, 2), (162, 2, 3)):
        run(base, O2, o2, bs(b, s))
    add(148, "Fuel Delivery Error", "燃油输送错误")
    add(149, "Fuel Timing Error", "燃油正时错误")
    add(168, "Fuel Temperature Too High", "燃油温度过高")
    add(169, "Incorrect Fuel Composition", "燃油成分不正确")
    for base, b in ((170, 1), (173, 2)):
        add(base, "Fuel Trim Malfunction" + bank(b)[0], "燃油修正故障" + bank(b)[1])
        add(base + 1, "System too Lean" + bank(b)[0], "系统过稀" + bank(b)[1])
        add(base + 2, "System too Rich" + bank(b)[0], "系统过浓" + bank(b)[1])
    run(176, ("Fuel Composition Sensor", "燃油成分传感器"), INPUT4)
    run(180, ("Fuel Temperature Sensor A", "燃油温度传感器A"), INPUT5)
    run(185, ("Fuel Temperature Sensor B", "燃油温度传感器B"), INPUT5)
    run(190, ("Fuel Rail Pressure Sensor", "油轨压力传感器"), INPUT5)
    run(195, ("Engine Oil Temperature Sensor", "发动机机油温度传感器"), BARE5)


def p0200():
    add(200, "Injector Circuit Malfunction", "喷油器电路故障")
    for n in range(1, 13):
        add(200 + n, "Injector Circuit Malfunction - Cylinder %d" % n, "第%d缸喷油器电路故障" % n)
    add(213, "Cold Start Injector 1 Malfunction", "冷启动喷油器1故障")
    add(214, "Cold Start Injector 2 Malfunction", "冷启动喷油器2故障")
    add(215, "Engine Shutoff Solenoid Malfunction", "发动机熄火电磁阀故障")
    add(216, "Injection Timing Control Circuit Malfunction", "喷射正时控制电路故障")
    add(217, "Engine Overtemperature Condition", "发动机过热")
    add(218, "Transmission Over Temperature Condition", "变速器过热")
    add(219, "Engine Overspeed Condition", "发动机超速")
    run(220, (TP[0] + " B", TP[1] + "B"), INPUT5)
    run(225, (TP[0] + " C", TP[1] + "C"), INPUT5)
    add(230, "Fuel Pump Primary Circuit Malfunction", "燃油泵初级电路故障")
    add(231, "Fuel Pump Secondary Circuit Low", "燃油泵次级电路低")
    add(232, "Fuel Pump Secondary Circuit High", "燃油泵次级电路高")
    add(233, "Fuel Pump Secondary Circuit Intermittent", "燃油泵次级电路间歇故障")
    add(234, "Turbo/Super Charger Overboost Condition", "涡轮/机械增压器增压过高")
    run(235, ("Turbo/Super Charger Boost Sensor " + q("A"), "涡轮/机械增压器增压传感器" + q("A")),
        NEW4)
    run(239, ("Turbo/Super Charger Boost Sensor " + q("B"), "涡轮/机械增压器增压传感器" + q("B")),
        NEW4)
    wastegate = [(" Malfunction", "故障"), (" Range/Performance", "范围/性能问题"),
                 (" Low", "低"), (" High", "高")]
    run(243, ("Turbo/Super Charger Wastegate Solenoid " + q("A"),
                 "涡轮/机械增压器废气旁通阀电磁阀" + q("A")), wastegate)
    run(247, ("Turbo/Super Charger Wastegate Solenoid " + q("B"),
                 "涡轮/机械增压器废气旁通阀电磁阀" + q("B")), wastegate)
    metering = [(" Malfunction (Cam/Rotor/Injector)", "故障（凸轮/转子/喷油器）"),
                (" Range/Performance (Cam/Rotor/Injector)", "范围/性能问题（凸轮/转子/喷油器）"),
                (" Low (Cam/Rotor/Injector)", "低（凸轮/转子/喷油器）"),
                (" High (Cam/Rotor/Injector)", "高（凸轮/转子/喷油器）"),
                (" Intermittent (Cam/Rotor/Injector)", "间歇故障（凸轮/转子/喷油器）")]
    run(251, ("Injection Pump Fuel Metering Control " + q("A"), "喷油泵燃油计量控制" + q("A")),
        metering)
    run(256, ("Injection Pump Fuel Metering Control " + q("B"), "喷油泵燃油计量控制" + q("B")),
        metering)
    for n in range(1, 13):
        base = 261 + 3 * (n - 1)
        add(base, "Cylinder %d Injector Circuit Low" % n, "第%d缸喷油器电路低" % n)
        add(base + 1, "Cylinder %d Injector Circuit High" % n, "第%d缸喷油器电路高" % n)
        add(base + 2, "Cylinder %d Contribution/Balance Fault" % n, "第%d缸贡献/平衡故障" % n)
    add(297, "Vehicle Overspeed Condition", "车辆超速")
    add(298, "Engine Oil Over Temperature", "发动机机油温度过高")
    add(299, "Turbo/Super Charger Underboost", "涡轮/机械增压器增压不足")


def p0300():
    add(300, "Random/Multiple Cylinder Misfire Detected", "检测到随机/多缸失火")
    for n in range(1, 13):
        add(300 + n, "Cylinder %d Misfire Detected" % n, "检测到第%d缸失火" % n)
    add(313, "Misfire Detected with Low Fuel", "检测到低油量时失火")
    add(314, "Single Cylinder Misfire (Cylinder not Specified)", "单缸失火（未指明气缸）")
    add(315, "Crankshaft Position System Variation Not Learned", "曲轴位置系统偏差未学习")
    add(316, "Engine Misfire Detected on Startup (First 1000 Revolutions)",
        "启动时检测到发动机失火（前1000转）")
    add(317, "Rough Road Hardware Not Present", "无颠簸路面检测硬件")
    add(318, "Rough Road Sensor " + q("A") + " Signal Circuit", "颠簸路面传感器" + q("A") + "信号电路")
    add(319, "Rough Road Sensor " + q("B") + " Signal Circuit", "颠簸路面传感器" + q("B") + "信号电路")
    run(320, ("Ignition/Distributor Engine Speed Input", "点火/分电器发动机转速输入"),
        [MALF, RP, (" Circuit No Signal", "电路无信号"), INTERM])
    add(324, "Knock Control System Error", "爆震控制系统错误")
    run(325, ("Knock Sensor 1", "爆震传感器1"), INPUT5, (" (Bank 1 or Single Sensor)",
                                                         "（第1排或单传感器）"))
    run(330, ("Knock Sensor 2", "爆震传感器2"), INPUT5, bank(2))
    run(335, ("Crankshaft Position Sensor A", "曲轴位置传感器A"), INPUT5)
    run(340, ("Camshaft Position Sensor " + q("A"), "凸轮轴位置传感器" + q("A")), INPUT5,
        (" (Bank 1 or Single Sensor)", "（第1排或单传感器）"))
    run(345, ("Camshaft Position Sensor " + q("A"), "凸轮轴位置传感器" + q("A")), INPUT5, bank(2))
    add(350, "Ignition Coil Primary/Secondary Circuit Malfunction", "点火线圈初级/次级电路故障")
    for n, letter in enumerate("ABCDEFGHIJKL"):
        add(351 + n, "Ignition Coil %s Primary/Secondary Circuit Malfunction" % letter,
            "点火线圈%s初级/次级电路故障" % letter)
    add(363, "Misfire Detected - Fueling Disabled", "检测到失火，已停止供油")
    run(365, ("Camshaft Position Sensor " + q("B"), "凸轮轴位置传感器" + q("B")), NEW5, bank(1))
    pulses = [(" Malfunction", "故障"), (" Too Many Pulses", "脉冲过多"),
              (" Too Few Pulses", "脉冲过少"), (" Intermittent/Erratic Pulses", "脉冲间歇/不稳定"),
              (" No Pulses", "无脉冲")]
    run(370, ("Timing Reference High Resolution Signal A", "正时基准高分辨率信号A"), pulses)
    run(375, ("Timing Reference High Resolution Signal B", "正时基准高分辨率信号B"), pulses)
    add(380, "Glow Plug/Heater Circuit " + q("A") + " Malfunction", "预热塞/加热器电路" + q("A") + "故障")
    add(381, "Glow Plug/Heater Indicator Circuit Malfunction", "预热塞/加热器指示灯电路故障")
    add(382, "Glow Plug/Heater Circuit " + q("B") + " Malfunction", "预热塞/加热器电路" + q("B") + "故障")
    run(385, ("Crankshaft Position Sensor B", "曲轴位置传感器B"), INPUT5)
    run(390, ("Camshaft Position Sensor " + q("B"), "凸轮轴位置传感器" + q("B")), NEW5, bank(2))


def p0400():
    add(400, "Exhaust Gas Recirculation Flow Malfunction", "废气再循环流量故障")
    add(401, "Exhaust Gas Recirculation Flow Insufficient Detected", "检测到废气再循环流量不足")
    add(402, "Exhaust Gas Recirculation Flow Excessive Detected", "检测到废气再循环流量过大")
    add(403, "Exhaust Gas Recirculation Circuit Malfunction", "废气再循环电路故障")
    add(404, "Exhaust Gas Recirculation Circuit Range/Performance", "废气再循环电路范围/性能问题")
    add(405, "Exhaust Gas Recirculation Sensor A Circuit Low", "废气再循环传感器A电路低")
    add(406, "Exhaust Gas Recirculation Sensor A Circuit High", "废气再循环传感器A电路高")
    add(407, "Exhaust Gas Recirculation Sensor B Circuit Low", "废气再循环传感器B电路低")
    add(408, "Exhaust Gas Recirculation Sensor B Circuit High", "废气再循环传感器B电路高")
    add(409, "Exhaust Gas Recirculation Sensor " + q("A") + " Circuit",
        "废气再循环传感器" + q("A") + "电路")
    add(410, "Secondary Air Injection System Malfunction", "二次空气喷射系统故障")
    add(411, "Secondary Air Injection System Incorrect Flow Detected", "检测到二次空气喷射系统流量不正确")
    for base, valve in ((412, "A"), (415, "B")):
        subject = (AIR[0] + " Switching Valve " + valve, AIR[1] + "切换阀" + valve)
        run(base, subject, [MALF, (" Circuit Open", "电路开路"), (" Circuit Shorted", "电路短路")])
    add(418, "Secondary Air Injection System Relay " + q("A") + " Circuit Malfunction",
        "二次空气喷射系统继电器" + q("A") + "电路故障")
    add(419, "Secondary Air Injection System Relay " + q("B") + " Circuit Malfunction",
        "二次空气喷射系统继电器" + q("B") + "电路故障")
    for base, b in ((420, 1), (430, 2)):
        en, zh = bank(b)
        add(base, "Catalyst System Efficiency Below Threshold" + en, "催化转化器系统效率低于阈值" + zh)
        add(base + 1, "Warm Up Catalyst Efficiency Below Threshold" + en, "预热催化转化器效率低于阈值" + zh)
        add(base + 2, "Main Catalyst Efficiency Below Threshold" + en, "主催化转化器效率低于阈值" + zh)
        add(base + 3, "Heated Catalyst Efficiency Below Threshold" + en, "加热型催化转化器效率低于阈值" + zh)
        add(base + 4, "Heated Catalyst Temperature Below Threshold" + en, "加热型催化转化器温度低于阈值" + zh)
        add(base + 5, "Catalyst Temperature Sensor" + en, "催化转化器温度传感器" + zh)
        add(base + 6, "Catalyst Temperature Sensor Range/Performance" + en,
            "催化转化器温度传感器范围/性能问题" + zh)
        add(base + 7, "Catalyst Temperature Sensor Low Input" + en, "催化转化器温度传感器低输入" + zh)
        add(base + 8, "Catalyst Temperature Sensor High Input" + en, "催化转化器温度传感器高输入" + zh)
        add(base + 9, "Catalyst Heater Control Circuit" + en, "催化转化器加热器控制电路" + zh)
    add(440, "Evaporative Emission Control System Malfunction", "蒸发排放控制系统故障")
    add(441, "Evaporative Emission Control System Incorrect Purge Flow", "蒸发排放控制系统净化流量不正确")
    add(442, "Evaporative Emission Control System Leak Detected (small leak)",
        "检测到蒸发排放控制系统泄漏（小泄漏）")
    run(443, (EVAP[0] + " Purge Control Valve", EVAP[1] + "净化控制阀"),
        [MALF, (" Circuit Open", "电路开路"), (" Circuit Shorted", "电路短路")])
    run(446, (EVAP[0] + " Vent Control", EVAP[1] + "通风控制"),
        [MALF, (" Circuit Open", "电路开路"), (" Circuit Shorted", "电路短路")])
    add(449, "Evaporative Emission Control System Vent Valve/Solenoid Circuit Malfunction",
        "蒸发排放控制系统通风阀/电磁阀电路故障")
    run(450, (EVAP[0] + " Pressure Sensor", EVAP[1] + "压力传感器"), BARE5)
    add(455, "Evaporative Emission Control System Leak Detected (gross leak)",
        "检测到蒸发排放控制系统泄漏（大泄漏）")
    add(456, "Evaporative Emission Control System Leak Detected (very small leak)",
        "检测到蒸发排放控制系统泄漏（极小泄漏）")
    add(457, "Evaporative Emission Control System Leak Detected (fuel cap loose/off)",
        "检测到蒸发排放控制系统泄漏（油箱盖松动/未装）")
    run(460, ("Fuel Level Sensor", "燃油液位传感器"), INPUT5)
    run(465, ("Evaporative Emission Control System Purge Flow Sensor", "蒸发排放控制系统净化流量传感器"),
        INPUT5)
    run(470, ("Exhaust Pressure Sensor", "排气压力传感器"), BARE5)
    run(475, ("Exhaust Pressure Control Valve", "排气压力控制阀"),
        [(" Malfunction", "故障"), (" Range/Performance", "范围/性能问题"), (" Low", "低"),
         (" High", "高"), (" Intermittent", "间歇故障")])
    for n in range(1, 4):
        add(480 + n - 1, "Cooling Fan %d Control Circuit Malfunction" % n, "冷却风扇%d控制电路故障" % n)
    add(483, "Cooling Fan Rationality Check Malfunction", "冷却风扇合理性检查故障")
    add(484, "Cooling Fan Circuit Over Current", "冷却风扇电路过电流")
    add(485, "Cooling Fan Power/Ground Circuit Malfunction", "冷却风扇电源/接地电路故障")
    add(486, "Exhaust Gas Recirculation Sensor " + q("B") + " Circuit",
        "废气再循环传感器" + q("B") + "电路")
    add(487, "Exhaust Gas Recirculation Throttle Position Control Circuit",
        "废气再循环节气门位置控制电路")
    add(488, "Exhaust Gas Recirculation Throttle Position Control Range/Performance",
        "废气再循环节气门位置控制范围/性能问题")
    add(489, "Exhaust Gas Recirculation " + q("A") + " Control Circuit Low",
        "废气再循环" + q("A") + "控制电路低")
    add(490, "Exhaust Gas Recirculation " + q("A") + " Control Circuit High",
        "废气再循环" + q("A") + "控制电路高")
    add(491, "Secondary Air Injection System Insufficient Flow (Bank 1)",
        "二次空气喷射系统流量不足（第1排）")
    add(492, "Secondary Air Injection System Insufficient Flow (Bank 2)",
        "二次空气喷射系统流量不足（第2排）")
    add(493, "Fan Overspeed", "风扇超速")
    add(494, "Fan Speed Low", "风扇转速过低")
    add(495, "Fan Speed High", "风扇转速过高")
    add(496, "Evaporative Emission Control System High Purge Flow", "蒸发排放控制系统净化流量过大")
    add(497, "Evaporative Emission Control System Low Purge Flow", "蒸发排放控制系统净化流量过小")
    add(498, "Evaporative Emission Control System Vent Valve Control Circuit Low",
        "蒸发排放控制系统通风阀控制电路低")
    add(499, "Evaporative Emission Control System Vent Valve Control Circuit High",
        "蒸发排放控制系统通风阀控制电路高")


def p0500():
    run(500, ("Vehicle Speed Sensor", "车速传感器"),
        [(" Malfunction", "故障"), (" Range/Performance", "范围/性能问题"),
         (" Low Input", "低输入"), (" Intermittent/Erratic/High", "间歇/不稳定/过高")])
    add(504, "Brake Switch " + q("A") + "/" + q("B") + " Correlation",
        "制动开关" + q("A") + "/" + q("B") + "相关性")
    add(505, "Idle Control System Malfunction", "怠速控制系统故障")
    add(506, "Idle Control System RPM Lower Than Expected", "怠速控制系统转速低于预期")
    add(507, "Idle Control System RPM Higher Than Expected", "怠速控制系统转速高于预期")
    add(508, "Idle Control System Circuit Low", "怠速控制系统电路低")
    add(509, "Idle Control System Circuit High", "怠速控制系统电路高")
    add(510, "Closed Throttle Position Switch Malfunction", "节气门关闭位置开关故障")
    add(511, "Idle Air Control Circuit", "怠速空气控制电路")
    add(512, "Starter Request Circuit", "启动请求电路")
    add(513, "Invalid Immobilizer Key", "防盗钥匙无效")
    add(514, "Battery Temperature Sensor Circuit Range/Performance", "蓄电池温度传感器电路范围/性能问题")
    run(515, ("Battery Temperature Sensor", "蓄电池温度传感器"), CIRC3)
    add(520, "Engine Oil Pressure Sensor/Switch Circuit Malfunction", "发动机机油压力传感器/开关电路故障")
    add(521, "Engine Oil Pressure Sensor/Switch Circuit Range/Performance",
        "发动机机油压力传感器/开关电路范围/性能问题")
    add(522, "Engine Oil Pressure Sensor/Switch Circuit Low Voltage", "发动机机油压力传感器/开关电路电压过低")
    add(523, "Engine Oil Pressure Sensor/Switch Circuit High Voltage", "发动机机油压力传感器/开关电路电压过高")
    add(524, "Engine Oil Pressure Too Low", "发动机机油压力过低")
    run(530, ("A/C Refrigerant Pressure Sensor", "空调制冷剂压力传感器"), INPUT4)
    add(534, "Air Conditioner Refrigerant Charge Loss", "空调制冷剂充注量损失")
    add(540, "Intake Air Heater Circuit", "进气加热器电路")
    add(541, "Intake Air Heater " + q("A") + " Circuit Low", "进气加热器" + q("A") + "电路低")
    add(542, "Intake Air Heater " + q("A") + " Circuit High", "进气加热器" + q("A") + "电路高")
    run(544, ("Exhaust Gas Temperature Sensor", "排气温度传感器"), CIRC3, bs(1, 1))
    run(547, ("Exhaust Gas Temperature Sensor", "排气温度传感器"), CIRC3, bs(2, 1))
    run(550, ("Power Steering Pressure Sensor", "动力转向压力传感器"), INPUT5)
    add(560, "System Voltage Malfunction", "系统电压故障")
    add(561, "System Voltage Unstable", "系统电压不稳定")
    add(562, "System Voltage Low", "系统电压过低")
    add(563, "System Voltage High", "系统电压过高")
    add(564, "Cruise Control Multi-Function Input Signal", "巡航控制多功能输入信号")
    add(565, "Cruise Control On Signal Malfunction", "巡航控制开启信号故障")
    add(566, "Cruise Control Off Signal Malfunction", "巡航控制关闭信号故障")
    add(567, "Cruise Control Resume Signal Malfunction", "巡航控制恢复信号故障")
    add(568, "Cruise Control Set Signal Malfunction", "巡航控制设定信号故障")
    add(569, "Cruise Control Coast Signal Malfunction", "巡航控制滑行信号故障")
    add(570, "Cruise Control Accel Signal Malfunction", "巡航控制加速信号故障")
    add(571, "Cruise Control/Brake Switch A Circuit Malfunction", "巡航控制/制动开关A电路故障")
    add(572, "Cruise Control/Brake Switch A Circuit Low", "巡航控制/制动开关A电路低")
    add(573, "Cruise Control/Brake Switch A Circuit High", "巡航控制/制动开关A电路高")
    add(574, "Cruise Control System - Vehicle Speed Too High", "巡航控制系统车速过高")
    add(575, "Cruise Control Input Circuit", "巡航控制输入电路")
    add(576, "Cruise Control Input Circuit Low", "巡航控制输入电路低")
    add(577, "Cruise Control Input Circuit High", "巡航控制输入电路高")
    mfa = ("Cruise Control Multi-Function Input " + q("A"), "巡航控制多功能输入" + q("A"))
    run(578, mfa, [(" Circuit Stuck", "电路卡滞"), CIRC_RP, CIRC_LOW, CIRC_HIGH])


def p0600():
    add(600, "Serial Communication Link Malfunction", "串行通信链路故障")
    add(601, "Internal Control Module Memory Check Sum Error", "内部控制模块存储器校验和错误")
    add(602, "Control Module Programming Error", "控制模块编程错误")
    add(603, "Internal Control Module Keep Alive Memory (KAM) Error", "内部控制模块保持存储器（KAM）错误")
    add(604, "Internal Control Module Random Access Memory (RAM) Error",
        "内部控制模块随机存取存储器（RAM）错误")
    add(605, "Internal Control Module Read Only Memory (ROM) Error", "内部控制模块只读存储器（ROM）错误")
    add(606, "ECM/PCM Processor Fault", "发动机/动力总成控制模块处理器故障")
    add(607, "Control Module Performance", "控制模块性能")
    add(608, "Control Module VSS Output " + q("A") + " Malfunction", "控制模块车速信号输出" + q("A") + "故障")
    add(609, "Control Module VSS Output " + q("B") + " Malfunction", "控制模块车速信号输出" + q("B") + "故障")
    add(610, "Control Module Vehicle Options Error", "控制模块车辆配置错误")
    run(615, ("Starter Relay", "启动继电器"), CIRC3)
    add(618, "Alternative Fuel Control Module KAM Error", "替代燃料控制模块KAM错误")
    add(619, "Alternative Fuel Control Module RAM/ROM Error", "替代燃料控制模块RAM/ROM错误")
    add(620, "Generator Control Circuit Malfunction", "发电机控制电路故障")
    add(621, "Generator Lamp " + q("L") + " Control Circuit Malfunction", "发电机指示灯" + q("L") + "控制电路故障")
    add(622, "Generator Field " + q("F") + " Control Circuit Malfunction", "发电机励磁" + q("F") + "控制电路故障")
    add(623, "Generator Lamp Control Circuit", "发电机指示灯控制电路")
    add(624, "Fuel Cap Lamp Control Circuit", "油箱盖指示灯控制电路")
    add(625, "Generator Field Terminal Circuit Low", "发电机励磁端子电路低")
    add(626, "Generator Field Terminal Circuit High", "发电机励磁端子电路高")
    run(627, ("Fuel Pump " + q("A"), "燃油泵" + q("A")), CTL_OPEN3)
    add(630, "VIN Not Programmed or Incompatible - ECM/PCM", "车辆识别码未编程或不兼容（发动机/动力总成控制模块）")
    add(631, "VIN Not Programmed or Incompatible - TCM", "车辆识别码未编程或不兼容（变速器控制模块）")
    add(632, "Odometer Not Programmed - ECM/PCM", "里程表未编程（发动机/动力总成控制模块）")
    add(633, "Immobilizer Key Not Programmed - ECM/PCM", "防盗钥匙未编程（发动机/动力总成控制模块）")
    add(634, "PCM/ECM/TCM Internal Temperature Too High", "控制模块内部温度过高")
    run(635, ("Power Steering Control", "动力转向控制"), CIRC3)
    add(638, "Throttle Actuator Control Range/Performance (Bank 1)", "节气门执行器控制范围/性能问题（第1排）")
    add(639, "Throttle Actuator Control Range/Performance (Bank 2)", "节气门执行器控制范围/性能问题（第2排）")
    add(640, "Intake Air Heater Control Circuit", "进气加热器控制电路")
    run(641, ("Sensor Reference Voltage " + q("A"), "传感器参考电压" + q("A")), OPEN3)
    add(644, "Driver Display Serial Communication Circuit", "驾驶员显示屏串行通信电路")
    run(645, ("A/C Clutch Relay Control", "空调离合器继电器控制"), CIRC3)
    add(648, "Immobilizer Lamp Control Circuit", "防盗指示灯控制电路")
    add(649, "Speed Control Lamp Control Circuit", "速度控制指示灯控制电路")
    add(650, "Malfunction Indicator Lamp (MIL) Control Circuit Malfunction", "故障指示灯（MIL）控制电路故障")
    run(651, ("Sensor Reference Voltage " + q("B"), "传感器参考电压" + q("B")), OPEN3)
    add(654, "Engine RPM Output Circuit Malfunction", "发动机转速输出电路故障")
    add(655, "Engine Hot Lamp Output Control Circuit Malfunction", "发动机过热指示灯输出控制电路故障")
    add(656, "Fuel Level Output Circuit Malfunction", "燃油液位输出电路故障")
    run(657, ("Actuator Supply Voltage " + q("A"), "执行器供电电压" + q("A")), OPEN3)
    run(660, ("Intake Manifold Tuning Valve Control", "进气歧管调谐阀控制"), OPEN3, bank(1))
    run(663, ("Intake Manifold Tuning Valve Control", "进气歧管调谐阀控制"), OPEN3, bank(2))
    run(666, ("PCM/ECM/TCM Internal Temperature Sensor", "控制模块内部温度传感器"), NEW4)
    add(670, "Glow Plug Module Control Circuit", "预热塞模块控制电路")
    for n in range(1, 13):
        add(670 + n, "Cylinder %d Glow Plug Circuit" % n, "第%d缸预热塞电路" % n)
    add(683, "Glow Plug Control Module to PCM Communication Circuit", "预热塞控制模块与动力总成控制模块通信电路")
    add(684, "Glow Plug Control Module to PCM Communication Circuit Range/Performance",
        "预热塞控制模块与动力总成控制模块通信电路范围/性能问题")
    run(685, ("ECM/PCM Power Relay Control", "发动机/动力总成控制模块电源继电器控制"), OPEN3)
    run(688, ("ECM/PCM Power Relay Sense", "发动机/动力总成控制模块电源继电器检测"), OPEN3)
    for n in range(1, 4):
        base = 691 + 2 * (n - 1)
        add(base, "Fan %d Control Circuit Low" % n, "风扇%d控制电路低" % n)
        add(base + 1, "Fan %d Control Circuit High" % n, "风扇%d控制电路高" % n)
    run(697, ("Sensor Reference Voltage " + q("C"), "传感器参考电压" + q("C")), OPEN3)


def p0700():
    add(700, "Transmission Control System Malfunction", "变速器控制系统故障")
    add(701, "Transmission Control System Range/Performance", "变速器控制系统范围/性能问题")
    add(702, "Transmission Control System Electrical", "变速器控制系统电气故障")
    add(703, "Torque Converter/Brake Switch B Circuit Malfunction", "变矩器/制动开关B电路故障")
    add(704, "Clutch Switch Input Circuit Malfunction", "离合器开关输入电路故障")
    add(705, "Transmission Range Sensor Circuit Malfunction (PRNDL Input)", "变速器挡位传感器电路故障（PRNDL输入）")
    run(706, ("Transmission Range Sensor", "变速器挡位传感器"), [RP, LOW_IN, HIGH_IN, INTERM])
    run(710, ("Transmission Fluid Temperature Sensor", "变速器油温传感器"), INPUT5)
    run(715, ("Input/Turbine Speed Sensor", "输入/涡轮转速传感器"), SPEED4)
    add(719, "Torque Converter/Brake Switch B Circuit Low", "变矩器/制动开关B电路低")
    run(720, ("Output Speed Sensor", "输出转速传感器"), SPEED4)
    add(724, "Torque Converter/Brake Switch B Circuit High", "变矩器/制动开关B电路高")
    run(725, ("Engine Speed Input", "发动机转速输入"), SPEED4)
    add(730, "Incorrect Gear Ratio", "传动比不正确")
    for n in range(1, 6):
        add(730 + n, "Gear %d Incorrect Ratio" % n, "%d挡传动比不正确" % n)
    add(736, "Reverse Incorrect Ratio", "倒挡传动比不正确")
    run(737, ("TCM Engine Speed Output", "变速器控制模块发动机转速输出"), CIRC3)
    run(740, ("Torque Converter Clutch", "变矩器离合器"),
        [(" Circuit Malfunction", "电路故障"),
         (" Circuit Performance or Stuck Off", "电路性能不良或卡在关闭位置"),
         (" Circuit Stuck On", "电路卡在开启位置"), (" Circuit Electrical", "电路电气故障"),
         (" Circuit Intermittent", "电路间歇故障")])
    run(745, ("Pressure Control Solenoid", "压力控制电磁阀"), SOLENOID5)
    for n, letter in enumerate("ABCDE"):
        run(750 + 5 * n, ("Shift Solenoid " + letter, "换挡电磁阀" + letter), SOLENOID5)
    run(775, ("Pressure Control Solenoid " + q("B"), "压力控制电磁阀" + q("B")), SOLENOID5)
    add(780, "Shift Malfunction", "换挡故障")
    for n in range(1, 5):
        add(780 + n, "%d-%d Shift Malfunction" % (n, n + 1), "%d-%d挡换挡故障" % (n, n + 1))
    run(785, ("Shift/Timing Solenoid", "换挡/正时电磁阀"),
        [(" Malfunction", "故障"), (" Range/Performance", "范围/性能问题"), (" Low", "低"),
         (" High", "高"), (" Intermittent", "间歇故障")])
    add(790, "Normal/Performance Switch Circuit Malfunction", "普通/运动模式开关电路故障")
    run(791, ("Intermediate Shaft Speed Sensor", "中间轴转速传感器"), SPEED4_NEW)
    run(795, ("Pressure Control Solenoid " + q("C"), "压力控制电磁阀" + q("C")), SOLENOID5)


def p0800():
    add(801, "Reverse Inhibit Control Circuit Malfunction", "倒挡禁止控制电路故障")
    add(803, "1-4 Upshift (Skip Shift) Solenoid Control Circuit Malfunction", "1-4升挡（跳挡）电磁阀控制电路故障")
    add(804, "1-4 Upshift (Skip Shift) Lamp Control Circuit Malfunction", "1-4升挡（跳挡）指示灯控制电路故障")
    run(805, ("Clutch Position Sensor", "离合器位置传感器"), NEW5)
    add(810, "Clutch Position Control Error", "离合器位置控制错误")
    add(811, "Excessive Clutch Slippage", "离合器打滑过度")
    add(812, "Reverse Input Circuit", "倒挡输入电路")
    add(813, "Reverse Output Circuit", "倒挡输出电路")
    add(814, "Transmission Range Display Circuit", "变速器挡位显示电路")
    add(815, "Upshift Switch Circuit", "升挡开关电路")
    add(816, "Downshift Switch Circuit", "降挡开关电路")
    add(817, "Starter Disable Circuit", "启动禁止电路")
    add(818, "Driveline Disconnect Switch Input Circuit", "传动系断开开关输入电路")
    add(820, "Gear Lever X-Y Position Sensor Circuit", "变速杆X-Y位置传感器电路")
    add(821, "Gear Lever X Position Circuit", "变速杆X位置电路")
    add(822, "Gear Lever Y Position Circuit", "变速杆Y位置电路")
    add(823, "Gear Lever X Position Circuit Intermittent", "变速杆X位置电路间歇故障")
    add(824, "Gear Lever Y Position Circuit Intermittent", "变速杆Y位置电路间歇故障")
    add(825, "Gear Lever Push-Pull Switch (Shift Anticipate)", "变速杆推拉开关（换挡预判）")
    run(830, ("Clutch Pedal Switch " + q("A"), "离合器踏板开关" + q("A")), CIRC3)
    run(833, ("Clutch Pedal Switch " + q("B"), "离合器踏板开关" + q("B")), CIRC3)
    run(836, ("Four Wheel Drive (4WD) Switch", "四轮驱动（4WD）开关"), NEW4)
    for base, letter in ((840, "A"), (845, "B"), (870, "C"), (875, "D")):
        run(base, (FLUID_P[0] + " " + q(letter), FLUID_P[1] + q(letter)), NEW5)
    run(850, ("Park/Neutral Switch Input", "驻车/空挡开关输入"), CIRC3)
    run(853, ("Drive Switch Input", "前进挡开关输入"), CIRC3)
    run(856, ("Traction Control Input Signal", "牵引力控制输入信号"),
        [("", ""), (" Range/Performance", "范围/性能问题"), (" Low", "低"), (" High", "高")])
    run(860, ("Gear Shift Module Communication", "换挡模块通信"), CIRC3)
    run(863, ("TCM Communication", "变速器控制模块通信"), NEW4)
    add(867, "Transmission Fluid Pressure", "变速器油压")
    add(868, "Transmission Fluid Pressure Low", "变速器油压过低")
    add(869, "Transmission Fluid Pressure High", "变速器油压过高")
    run(880, ("TCM Power Input Signal", "变速器控制模块电源输入信号"),
        [("", ""), (" Range/Performance", "范围/性能问题"), (" Low", "低"), (" High", "高"),
         (" Intermittent", "间歇故障")])
    run(885, ("TCM Power Relay Control", "变速器控制模块电源继电器控制"), OPEN3)
    run(888, ("TCM Power Relay Sense", "变速器控制模块电源继电器检测"), NEW5)
    add(893, "Multiple Gears Engaged", "多个挡位同时啮合")
    add(894, "Transmission Component Slipping", "变速器部件打滑")
    add(895, "Shift Time Too Short", "换挡时间过短")
    add(896, "Shift Time Too Long", "换挡时间过长")
    add(897, "Transmission Fluid Deteriorated", "变速器油变质")
    add(898, "Transmission Control System MIL Request Circuit Low", "变速器控制系统故障灯请求电路低")
    add(899, "Transmission Control System MIL Request Circuit High", "变速器控制系统故障灯请求电路高")


def p0900():
    run(900, ("Clutch Actuator", "离合器执行器"), OPEN4)
    run(904, ("Gate Select Position", "选挡位置"), NEW5)
    add(909, "Gate Select Control Error", "选挡控制错误")
    run(910, ("Gate Select Actuator", "选挡执行器"), OPEN4)
    run(914, ("Gear Shift Position", "换挡位置"), NEW5)
    add(919, "Gear Shift Position Control Error", "换挡位置控制错误")
    run(920, ("Gear Shift Forward Actuator", "换挡前进执行器"), OPEN4)
    run(924, ("Gear Shift Reverse Actuator", "换挡倒挡执行器"), OPEN4)
    run(928, ("Gear Shift Lock Solenoid", "换挡锁止电磁阀"), CTL_OPEN4)
    run(932, ("Hydraulic Pressure Sensor", "液压压力传感器"), NEW5)
    run(937, ("Hydraulic Oil Temperature Sensor", "液压油温度传感器"), NEW5)
    add(942, "Hydraulic Pressure Unit", "液压单元")
    add(943, "Hydraulic Pressure Unit Cycling Period Too Short", "液压单元循环周期过短")
    add(944, "Hydraulic Pressure Unit Loss of Pressure", "液压单元失压")
    run(945, ("Hydraulic Pump Relay", "液压泵继电器"), OPEN4)
    add(949, "Auto Shift Manual Adaptive Learning Not Complete", "自动换挡手动模式自适应学习未完成")
    run(950, ("Auto Shift Manual Control", "自动换挡手动控制"), NEW5)
    run(955, ("Auto Shift Manual Mode", "自动换挡手动模式"), NEW5)
    for base, letter in ((960, "A"), (964, "B"), (968, "C")):
        run(base, ("Pressure Control Solenoid " + q(letter), "压力控制电磁阀" + q(letter)), CTL_OPEN4)
    for base, letter in ((972, "A"), (975, "B"), (978, "C"), (981, "D"),
                         (984, "E")):
        run(base, ("Shift Solenoid " + q(letter), "换挡电磁阀" + q(letter)), CTL_RP3)
    run(987, (FLUID_P[0] + " " + q("E"), FLUID_P[1] + q("E")), NEW5)
    run(992, (FLUID_P[0] + " " + q("F"), FLUID_P[1] + q("F")), NEW5)
    run(997, ("Shift Solenoid " + q("F"), "换挡电磁阀" + q("F")), CTL_RP3)


def p2000():
    for b in (1, 2):
        add(1999 + b, "NOx Trap Efficiency Below Threshold" + bank(b)[0], "氮氧化物捕集器效率低于阈值" + bank(b)[1])
    for b in (1, 2):
        add(2001 + b, "Particulate Trap Efficiency Below Threshold" + bank(b)[0],
            "颗粒捕集器效率低于阈值" + bank(b)[1])
    imrc = ("Intake Manifold Runner Control", "进气歧管通道控制")
    add(2004, imrc[0] + " Stuck Open (Bank 1)", imrc[1] + "卡在打开位置（第1排）")
    add(2005, imrc[0] + " Stuck Open (Bank 2)", imrc[1] + "卡在打开位置（第2排）")
    add(2006, imrc[0] + " Stuck Closed (Bank 1)", imrc[1] + "卡在关闭位置（第1排）")
    add(2007, imrc[0] + " Stuck Closed (Bank 2)", imrc[1] + "卡在关闭位置（第2排）")
    run(2008, imrc, OPEN3, bank(1))
    run(2011, imrc, OPEN3, bank(2))
    imrp = ("Intake Manifold Runner Position Sensor/Switch", "进气歧管通道位置传感器/开关")
    run(2014, imrp, NEW5, bank(1))
    run(2019, imrp, NEW5, bank(2))
    run(2024, ("Evaporative Emission Control System Fuel Vapor Temperature Sensor",
                 "蒸发排放控制系统燃油蒸气温度传感器"),
        [CIRC, (" Performance", "性能问题"), (" Circuit Low Voltage", "电路电压过低"),
         (" Circuit High Voltage", "电路电压过高"), CIRC_INT])
    add(2029, "Fuel Fired Heater Disabled", "燃油加热器已禁用")
    add(2030, "Fuel Fired Heater Performance", "燃油加热器性能")
    run(2031, ("Exhaust Gas Temperature Sensor", "排气温度传感器"), CIRC3, bs(1, 2))
    run(2034, ("Exhaust Gas Temperature Sensor", "排气温度传感器"), CIRC3, bs(2, 2))
    for base, b, s in ((2096, 1, "Lean"), (2097, 1, "Rich"), (2098, 2, "Lean"),
                       (2099, 2, "Rich")):
        add(base, "Post Catalyst Fuel Trim System Too %s" % s + bank(b)[0],
            "催化转化器后燃油修正系统过%s" % ("稀" if s == "Lean" else "浓") + bank(b)[1])
    run(2100, (TAC[0] + " Motor", TAC[1] + "电机"), OPEN4)
    add(2104, "Throttle Actuator Control System - Forced Idle", "节气门执行器控制系统强制怠速")
    add(2105, "Throttle Actuator Control System - Forced Engine Shutdown", "节气门执行器控制系统强制发动机熄火")
    add(2106, "Throttle Actuator Control System - Forced Limited Power", "节气门执行器控制系统强制限制功率")
    add(2107, "Throttle Actuator Control Module Processor", "节气门执行器控制模块处理器")
    add(2108, "Throttle Actuator Control Module Performance", "节气门执行器控制模块性能")
    add(2109, "Throttle/Pedal Position Sensor " + q("A") + " Minimum Stop Performance",
        "节气门/踏板位置传感器" + q("A") + "最小止点性能")
    add(2110, "Throttle Actuator Control System - Forced Limited RPM", "节气门执行器控制系统强制限制转速")
    add(2111, "Throttle Actuator Control System - Stuck Open", "节气门执行器控制系统卡在打开位置")
    add(2112, "Throttle Actuator Control System - Stuck Closed", "节气门执行器控制系统卡在关闭位置")
    for n, letter in enumerate("BCDEF"):
        add(2113 + n, "Throttle/Pedal Position Sensor " + q(letter) + " Minimum Stop Performance",
            "节气门/踏板位置传感器" + q(letter) + "最小止点性能")
    add(2118, "Throttle Actuator Control Motor Current Range/Performance", "节气门执行器控制电机电流范围/性能问题")
    add(2119, "Throttle Actuator Control Throttle Body Range/Performance", "节气门执行器控制节气门体范围/性能问题")
    tp5 = [CIRC, CIRC_RP, LOW_IN, HIGH_IN, INTERM]
    for base, letter in ((2120, "D"), (2125, "E"), (2130, "F")):
        run(base, (TP[0] + " " + q(letter), TP[1] + q(letter)), tp5)
    for n, (a, b) in enumerate((("A", "B"), ("A", "C"), ("B", "C"), ("D", "E"), ("D", "F"),
                                ("E", "F"))):
        add(2135 + n, TP[0] + " " + q(a) + " / " + q(b) + " Voltage Correlation",
            TP[1] + q(a) + "/" + q(b) + "电压相关性")
    add(2141, "Exhaust Gas Recirculation Throttle Control Circuit Low", "废气再循环节气门控制电路低")
    add(2142, "Exhaust Gas Recirculation Throttle Control Circuit High", "废气再循环节气门控制电路高")
    run(2143, ("Exhaust Gas Recirculation Vent Control", "废气再循环通风控制"), OPEN3)
    for base, letter in ((2146, "A"), (2149, "B"), (2152, "C"), (2155, "D")):
        run(base, ("Fuel Injector Group " + q(letter) + " Supply Voltage",
                   "喷油器组" + q(letter) + "供电电压"), OPEN3)
    vssb = ("Vehicle Speed Sensor " + q("B"), "车速传感器" + q("B"))
    run(2158, vssb, [("", ""), (" Range/Performance", "范围/性能问题"), (" Circuit Low", "电路低"),
                       (" Intermittent/Erratic", "间歇/不稳定")])
    add(2162, "Vehicle Speed Sensor " + q("A") + " / " + q("B") + " Correlation",
        "车速传感器" + q("A") + "/" + q("B") + "相关性")
    for n, letter in enumerate("ABCDEF"):
        add(2163 + n, "Throttle/Pedal Position Sensor " + q(letter) + " Maximum Stop Performance",
            "节气门/踏板位置传感器" + q(letter) + "最大止点性能")
    run(2169, ("Exhaust Pressure Regulator Vent Solenoid Control", "排气压力调节器通风电磁阀控制"), OPEN3)
    tacs = "Throttle Actuator Control System - "
    tacz = "节气门执行器控制系统"
    add(2172, tacs + "Sudden High Airflow Detected", tacz + "检测到空气流量突然升高")
    add(2173, tacs + "High Airflow Detected", tacz + "检测到空气流量过高")
    add(2174, tacs + "Sudden Low Airflow Detected", tacz + "检测到空气流量突然降低")
    add(2175, tacs + "Low Airflow Detected", tacz + "检测到空气流量过低")
    add(2176, tacs + "Idle Position Not Learned", tacz + "怠速位置未学习")
    for base, cond, zcond in ((2177, "Off Idle", "非怠速时"), (2187, "at Idle", "怠速时"),
                              (2191, "at Higher Load", "高负荷时")):
        add(base, "System Too Lean %s (Bank 1)" % cond, zcond + "系统过稀（第1排）")
        add(base + 1, "System Too Rich %s (Bank 1)" % cond, zcond + "系统过浓（第1排）")
        add(base + 2, "System Too Lean %s (Bank 2)" % cond, zcond + "系统过稀（第2排）")
        add(base + 3, "System Too Rich %s (Bank 2)" % cond, zcond + "系统过浓（第2排）")
    add(2181, "Cooling System Performance", "冷却系统性能")
    run(2182, ("Engine Coolant Temperature Sensor 2", "发动机冷却液温度传感器2"),
        [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR])
    for base, (b, s) in ((2195, (1, 1)), (2197, (2, 1)), (2270, (1, 2)), (2272, (2, 2)),
                         (2274, (1, 3)), (2276, (2, 3))):
        add(base, "O2 Sensor Signal Biased/Stuck Lean" + bs(b, s)[0], "氧传感器信号偏稀/卡在稀状态" + bs(b, s)[1])
        add(base + 1, "O2 Sensor Signal Biased/Stuck Rich" + bs(b, s)[0],
            "氧传感器信号偏浓/卡在浓状态" + bs(b, s)[1])
    add(2199, "Intake Air Temperature Sensor 1 / 2 Correlation", "进气温度传感器1/2相关性")
    nox = ("NOx Sensor", "氮氧化物传感器")
    run(2200, nox, [CIRC, CIRC_RP, LOW_IN, HIGH_IN, (" Circuit Intermittent Input", "电路间歇输入")],
        bank(1))
    add(2205, "NOx Sensor Heater Control Circuit/Open (Bank 1)", "氮氧化物传感器加热器控制电路/开路（第1排）")
    run(2226, ("Barometric Pressure", "大气压力"), NEW5)
    for n, (b, s) in enumerate(((1, 1), (1, 2), (1, 3), (2, 1), (2, 2), (2, 3))):
        add(2231 + n, "O2 Sensor Signal Circuit Shorted to Heater Circuit" + bs(b, s)[0],
            "氧传感器信号电路与加热器电路短路" + bs(b, s)[1])
    run(2237, ("O2 Sensor Positive Current Control", "氧传感器正电流控制"), OPEN3, bs(1, 1))
    run(2240, ("O2 Sensor Positive Current Control", "氧传感器正电流控制"), OPEN3, bs(2, 1))
    ref = [CIRC_OPEN, (" Performance", "性能问题"), CIRC_LOW, CIRC_HIGH]
    run(2243, ("O2 Sensor Reference Voltage", "氧传感器参考电压"), ref, bs(1, 1))
    run(2247, ("O2 Sensor Reference Voltage", "氧传感器参考电压"), ref, bs(2, 1))
    run(2251, ("O2 Sensor Negative Current Control", "氧传感器负电流控制"), OPEN3, bs(1, 1))
    run(2254, ("O2 Sensor Negative Current Control", "氧传感器负电流控制"), OPEN3, bs(2, 1))
    for base, letter in ((2257, "A"), (2259, "B")):
        add(base, AIR[0] + " Control " + q(letter) + " Circuit Low", AIR[1] + "控制" + q(letter) + "电路低")
        add(base + 1, AIR[0] + " Control " + q(letter) + " Circuit High",
            AIR[1] + "控制" + q(letter) + "电路高")
    add(2261, "Turbo/Super Charger Bypass Valve - Mechanical", "涡轮/机械增压器旁通阀机械故障")
    add(2262, "Turbo/Super Charger Boost Pressure Not Detected - Mechanical",
        "未检测到涡轮/机械增压器增压压力（机械故障）")
    add(2263, "Turbo/Super Charger Boost System Performance", "涡轮/机械增压器增压系统性能")
    run(2264, ("Water in Fuel Sensor", "燃油含水传感器"), NEW5)
    add(2269, "Water in Fuel Condition", "燃油中有水")
    add(2278, "O2 Sensor Signals Swapped Bank 1 Sensor 3 / Bank 2 Sensor 3",
        "氧传感器信号互换（第1排传感器3/第2排传感器3）")
    add(2279, "Intake Air System Leak", "进气系统泄漏")
    add(2280, "Air Flow Restriction / Air Leak Between Air Filter and MAF",
        "空气滤清器与空气流量计之间气流受阻/漏气")
    add(2281, "Air Leak Between MAF and Throttle Body", "空气流量计与节气门体之间漏气")
    add(2282, "Air Leak Between Throttle Body and Intake Valves", "节气门体与进气门之间漏气")
    run(2283, ("Injector Control Pressure Sensor", "喷油器控制压力传感器"), NEW5)
    add(2288, "Injector Control Pressure Too High", "喷油器控制压力过高")
    add(2289, "Injector Control Pressure Too High - Engine Off", "喷油器控制压力过高（发动机熄火）")
    add(2290, "Injector Control Pressure Too Low", "喷油器控制压力过低")
    add(2291, "Injector Control Pressure Too Low - Engine Cranking", "喷油器控制压力过低（发动机启动时）")
    add(2292, "Injector Control Pressure Erratic", "喷油器控制压力不稳定")
    add(2293, "Fuel Pressure Regulator 2 Performance", "燃油压力调节器2性能")
    run(2294, ("Fuel Pressure Regulator 2 Control", "燃油压力调节器2控制"), CIRC3)
    add(2297, "O2 Sensor Out of Range During Deceleration (Bank 1 Sensor 1)",
        "减速时氧传感器超出范围（第1排传感器1）")
    add(2298, "O2 Sensor Out of Range During Deceleration (Bank 2 Sensor 1)",
        "减速时氧传感器超出范围（第2排传感器1）")
    for n, letter in enumerate("ABCDEFGHIJKL"):
        base = 2300 + 3 * n
        coil = (IGN_COIL[0] + " " + q(letter), IGN_COIL[1] + q(letter))
        run(base, coil, [(" Primary Control Circuit Low", "初级控制电路低"),
                         (" Primary Control Circuit High", "初级控制电路高"),
                         (" Secondary Circuit", "次级电路")])
    for n in range(1, 13):
        add(2335 + n, "Cylinder %d Above Knock Threshold" % n, "第%d缸超过爆震阈值" % n)
    run(2400, (EVAP[0] + " Leak Detection Pump Control", EVAP[1] + "泄漏检测泵控制"), OPEN3)
    run(2403, (EVAP[0] + " Leak Detection Pump Sense", EVAP[1] + "泄漏检测泵检测"),
        [CIRC_OPEN, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR])
    run(2408, ("Fuel Cap Sensor/Switch", "油箱盖传感器/开关"),
        [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR])
    add(2413, "Exhaust Gas Recirculation System Performance", "废气再循环系统性能")
    add(2414, "O2 Sensor Exhaust Sample Error (Bank 1 Sensor 1)", "氧传感器排气采样错误（第1排传感器1）")
    add(2415, "O2 Sensor Exhaust Sample Error (Bank 2 Sensor 1)", "氧传感器排气采样错误（第2排传感器1）")
    run(2418, (EVAP[0] + " Switching Valve Control", EVAP[1] + "切换阀控制"), OPEN3)
    add(2421, "Evaporative Emission Control System Vent Valve Stuck Open", "蒸发排放控制系统通风阀卡在打开位置")
    add(2422, "Evaporative Emission Control System Vent Valve Stuck Closed", "蒸发排放控制系统通风阀卡在关闭位置")
    add(2423, "HC Adsorption Catalyst Efficiency Below Threshold (Bank 1)", "碳氢吸附催化转化器效率低于阈值（第1排）")
    add(2424, "HC Adsorption Catalyst Efficiency Below Threshold (Bank 2)", "碳氢吸附催化转化器效率低于阈值（第2排）")
    run(2425, ("Exhaust Gas Recirculation Cooling Valve Control", "废气再循环冷却阀控制"), OPEN3)
    add(2428, "Exhaust Gas Temperature Too High (Bank 1)", "排气温度过高（第1排）")
    add(2429, "Exhaust Gas Temperature Too High (Bank 2)", "排气温度过高（第2排）")
    airp = (AIR[0] + " Air Flow/Pressure Sensor", AIR[1] + "空气流量/压力传感器")
    run(2430, airp, [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR], bank(1))
    run(2435, airp, [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR], bank(2))
    for base, b in ((2440, 1), (2442, 2)):
        add(base, AIR[0] + " Switching Valve Stuck Open" + bank(b)[0], AIR[1] + "切换阀卡在打开位置" + bank(b)[1])
        add(base + 1, AIR[0] + " Switching Valve Stuck Closed" + bank(b)[0],
            AIR[1] + "切换阀卡在关闭位置" + bank(b)[1])
    for base, b in ((2444, 1), (2446, 2)):
        add(base, AIR[0] + " Pump Stuck On" + bank(b)[0], AIR[1] + "泵卡在开启状态" + bank(b)[1])
        add(base + 1, AIR[0] + " Pump Stuck Off" + bank(b)[0], AIR[1] + "泵卡在关闭状态" + bank(b)[1])
    add(2450, "Evaporative Emission Control System Switching Valve Performance/Stuck Open",
        "蒸发排放控制系统切换阀性能不良/卡在打开位置")
    add(2451, "Evaporative Emission Control System Switching Valve Stuck Closed",
        "蒸发排放控制系统切换阀卡在关闭位置")
    run(2452, ("Diesel Particulate Filter Pressure Sensor " + q("A"), "柴油颗粒过滤器压力传感器" + q("A")),
        [CIRC, CIRC_RP, CIRC_LOW, CIRC_HIGH, CIRC_INT_ERR])
    add(2457, "Exhaust Gas Recirculation Cooling System Performance", "废气再循环冷却系统性能")
    add(2458, "Diesel Particulate Filter Regeneration Duration", "柴油颗粒过滤器再生持续时间")
    add(2459, "Diesel Particulate Filter Regeneration Frequency", "柴油颗粒过滤器再生频率")


def p2500():
    add(2500, "Generator Lamp/L-Terminal Circuit Low", "发电机指示灯/L端子电路低")
    add(2501, "Generator Lamp/L-Terminal Circuit High", "发电机指示灯/L端子电路高")
    add(2502, "Charging System Voltage", "充电系统电压")
    add(2503, "Charging System Voltage Low", "充电系统电压过低")
    add(2504, "Charging System Voltage High", "充电系统电压过高")
    run(2505, ("ECM/PCM Power Input Signal", "发动机/动力总成控制模块电源输入信号"),
        [("", ""), (" Range/Performance", "范围/性能问题"), (" Low", "低"), (" High", "高"),
         (" Intermittent", "间歇故障")])
    add(2510, "ECM/PCM Power Relay Sense Circuit Range/Performance",
        "发动机/动力总成控制模块电源继电器检测电路范围/性能问题")
    add(2511, "ECM/PCM Power Relay Sense Circuit Intermittent", "发动机/动力总成控制模块电源继电器检测电路间歇故障")
    run(2512, ("Event Data Recorder Request", "事件数据记录器请求"), OPEN3)
    run(2515, ("A/C Refrigerant Pressure Sensor " + q("B"), "空调制冷剂压力传感器" + q("B")), NEW4)
    run(2519, ("A/C Request " + q("A"), "空调请求" + q("A")), CIRC3)
    run(2522, ("A/C Request " + q("B"), "空调请求" + q("B")), CIRC3)
    run(2525, ("Vacuum Reservoir Pressure Sensor", "真空储气罐压力传感器"), NEW5)
    run(2530, ("Ignition Switch Run Position", "点火开关运行位置"), CIRC3)
    run(2533, ("Ignition Switch Run/Start Position", "点火开关运行/启动位置"), CIRC3)
    run(2536, ("Ignition Switch Accessory Position", "点火开关附件位置"), CIRC3)
    run(2539, ("Low Pressure Fuel System Sensor", "低压燃油系统传感器"), NEW5)
    tm = [("", ""), (" Range/Performance", "范围/性能问题"), (" Low", "低"), (" High", "高")]
    run(2544, ("Torque Management Request Input Signal " + q("A"), "扭矩管理请求输入信号" + q("A")), tm)
    run(2548, ("Torque Management Request Input Signal " + q("B"), "扭矩管理请求输入信号" + q("B")), tm)
    run(2552, ("Throttle/Fuel Inhibit", "节气门/燃油禁止"), NEW4)
    run(2556, ("Engine Coolant Level Sensor/Switch", "发动机冷却液液位传感器/开关"), NEW4)
    add(2560, "Engine Coolant Level Low", "发动机冷却液液位过低")
    add(2561, "A/C Control Module Requested MIL Illumination", "空调控制模块请求点亮故障指示灯")
    run(2562, ("Turbocharger Boost Control Position Sensor", "涡轮增压器增压控制位置传感器"), NEW5)
    run(2600, ("Coolant Pump Control", "冷却液泵控制"), OPEN4)
    add(2604, "Intake Air Heater " + q("A") + " Circuit Range/Performance", "进气加热器" + q("A") + "电路范围/性能问题")
    add(2605, "Intake Air Heater " + q("A") + " Circuit/Open", "进气加热器" + q("A") + "电路/开路")
    add(2606, "Intake Air Heater " + q("B") + " Circuit Range/Performance", "进气加热器" + q("B") + "电路范围/性能问题")
    add(2607, "Intake Air Heater " + q("B") + " Circuit Low", "进气加热器" + q("B") + "电路低")
    add(2608, "Intake Air Heater " + q("B") + " Circuit High", "进气加热器" + q("B") + "电路高")
    add(2609, "Intake Air Heater System Performance", "进气加热器系统性能")
    add(2610, "ECM/PCM Internal Engine Off Timer Performance", "发动机/动力总成控制模块内部熄火计时器性能")
    run(2611, ("A/C Refrigerant Distribution Valve Control", "空调制冷剂分配阀控制"), OPEN3)
    run(2614, ("Camshaft Position Signal Output", "凸轮轴位置信号输出"), OPEN3)
    run(2617, ("Crankshaft Position Signal Output", "曲轴位置信号输出"), OPEN3)
    run(2620, ("Throttle Position Output", "节气门位置输出"), OPEN3)
    run(2626, ("O2 Sensor Pumping Current Trim", "氧传感器泵电流修正"), OPEN3, bs(1, 1))
    run(2629, ("O2 Sensor Pumping Current Trim", "氧传感器泵电流修正"), OPEN3, bs(2, 1))
    run(2632, ("Fuel Pump " + q("B"), "燃油泵" + q("B")), CTL_OPEN3)
    add(2635, "Fuel Pump " + q("A") + " Low Flow/Performance", "燃油泵" + q("A") + "流量过低/性能问题")
    add(2636, "Fuel Pump " + q("B") + " Low Flow/Performance", "燃油泵" + q("B") + "流量过低/性能问题")
    run(2637, ("Torque Management Feedback Signal " + q("A"), "扭矩管理反馈信号" + q("A")), tm)
    run(2641, ("Torque Management Feedback Signal " + q("B"), "扭矩管理反馈信号" + q("B")), tm)
    for base, arm, b in ((2645, "A", 1), (2650, "B", 1), (2655, "A", 2), (2660, "B", 2)):
        rocker = (q(arm) + " Rocker Arm Actuator", q(arm) + "摇臂执行器")
        run(base, rocker, [(" Control Circuit/Open", "控制电路/开路"),
                           (" System Performance or Stuck Off", "系统性能不良或卡在关闭位置"),
                           (" System Stuck On", "系统卡在开启位置"),
                           (" Control Circuit Low", "控制电路低"),
                           (" Control Circuit High", "控制电路高")], bank(b))
    for n, letter in enumerate("ABCDEF"):
        add(2700 + n, "Transmission Friction Element " + q(letter) + " Apply Time Range/Performance",
            "变速器摩擦元件" + q(letter) + "接合时间范围/性能问题")
    run(2706, ("Shift Solenoid " + q("F"), "换挡电磁阀" + q("F")),
        [("", ""), (" Performance or Stuck Off", "性能不良或卡在关闭位置"), (" Stuck On", "卡在开启位置"),
         (" Electrical", "电气故障"), (" Intermittent", "间歇故障")])
    add(2711, "Unexpected Mechanical Gear Disengagement", "意外的机械挡位脱开")
    add(2712, "Hydraulic Power Unit Leakage", "液压动力单元泄漏")
    pcs = [("", ""), (" Performance or Stuck Off", "性能不良或卡在关闭位置"), (" Stuck On", "卡在开启位置"),
           (" Electrical", "电气故障"), (" Intermittent", "间歇故障")]
    for base, letter in ((2713, "D"), (2722, "E"), (2731, "F")):
        subject = ("Pressure Control Solenoid " + q(letter), "压力控制电磁阀" + q(letter))
        run(base, subject, pcs)
        run(base + 5, subject, CTL_OPEN4)
    run(2740, ("Transmission Fluid Temperature Sensor " + q("B"), "变速器油温传感器" + q("B")), NEW5)
    run(2745, ("Intermediate Shaft Speed Sensor " + q("B"), "中间轴转速传感器" + q("B")), SPEED4_NEW)
    run(2749, ("Intermediate Shaft Speed Sensor " + q("C"), "中间轴转速传感器" + q("C")), SPEED4_NEW)
    for n, (b, s) in enumerate(((1, 1), (1, 2), (1, 3), (2, 1), (2, 2), (2, 3))):
        add("2A%02d" % n, "O2 Sensor Circuit Range/Performance" + bs(b, s)[0],
            "氧传感器电路范围/性能问题" + bs(b, s)[1])


def build():
    for part in (p0000, p0100, p0200, p0300, p0400, p0500, p0600, p0700, p0800, p0900, p2000,
                 p2500):
        part()
    return dict(sorted(CODES.items()))

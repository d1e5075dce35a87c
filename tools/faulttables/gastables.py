# Gas-system fault texts, one list per language: (number, code, description).
# Every table carries the same 42 fault numbers. The English table uses the
# mnemonic "G" codes, the others "R" and the number's four hex digits.

CYL = range(1, 9)


def _english():
    rows = []
    for n in CYL:
        rows.append("Cylinder %d fuel injector no signal" % n)
    for n in CYL:
        rows.append("Cylinder %d gas injector error" % n)
    for n in CYL:
        rows.append("Cylinder %d gas injector Short circuit" % n)
    rows += [
        "Map Sensor ground missing",
        "High pressure solenoid valve open load",
        "High pressure solenoid valve Short circuit",
        "Reducer temperature sensor signal range",
        "MAP sensor signal range",
        "Gas pressure sensor signal range",
        "Gas temperature sensor signal range",
        "Switch fault",
        "No.1 Gas leak sensor recognise leaking",
        "No.2 Gas leak sensor recognise leaking",
        "High pressure gauge signal fault",
        "O2 sensor signal fault",
        "Gas ECU temperature too high",
        "Map Sensor power missing",
        "Map Sensor disconnected",
        "Gas rail power voltage range",
        "Battery voltage range",
        "Reducer temperature is too low",
    ]
    return rows


ENGLISH_CODES = [
    "G0001", "G0002", "G0003", "G0004", "G0005", "G0006", "G0007", "G0008",
    "G00IA", "G00IB", "G00IC", "G00ID", "G000D", "G000E", "G000F", "G0010",
    "G0011", "G0012", "G0013", "G0014", "G0015", "G0016", "G0017", "G0018",
    "G00MB", "G000V", "G001B", "G000T", "G00MY", "G00ME", "G00MO", "G0020",
    "G0021", "G0022", "G0023", "G00O2", "G0025", "G00MR", "G00MS", "G0028",
    "G0029", "G002A",
]


def _chinese():
    rows = []
    for n in CYL:
        rows.append("%d缸喷油器无信号故障" % n)
    for n in CYL:
        rows.append("%d缸喷气阀开路故障" % n)
    for n in CYL:
        rows.append("%d缸喷气阀短路故障" % n)
    rows += [
        "MAP传感器丢失地",
        "高压电磁阀开路故障",
        "高压电磁阀短路故障",
        "水温传感器信号异常",
        "MAP传感器信号异常",
        "燃气压力传感器信号异常故障",
        "燃气温度传感器信号异常故障",
        "开关异常故障",
        "1号探头检测到燃气泄漏",
        "2号探头检测到燃气泄漏",
        "高压表信号异常故障",
        "曲轴位置传感器未识别故障",
        "燃气ECU温度过高故障",
        "MAP传感器丢失电源",
        "MAP传感器断开",
        "喷轨电源电压异常故障",
        "蓄电池电压异常故障",
        "减压器温度过低故障",
    ]
    return rows


def _russian():
    rows = []
    for n in CYL:
        rows.append("Нет сигнала бензиновой форсунки цилиндра %d" % n)
    for n in CYL:
        rows.append("Неисправность газовой форсунки цилиндра %d" % n)
    for n in CYL:
        rows.append("Короткое замыкание газовой форсунки цилиндра %d" % n)
    rows += [
        "Отсутствует масса датчика MAP",
        "Обрыв цепи электромагнитного клапана высокого давления",
        "Короткое замыкание электромагнитного клапана высокого давления",
        "Сигнал датчика температуры редуктора вне диапазона",
        "Сигнал датчика MAP вне диапазона",
        "Сигнал датчика давления газа вне диапазона",
        "Сигнал датчика температуры газа вне диапазона",
        "Неисправность переключателя",
        "Датчик утечки газа №1 обнаружил утечку",
        "Датчик утечки газа №2 обнаружил утечку",
        "Неисправность сигнала манометра высокого давления",
        "Неисправность сигнала кислородного датчика",
        "Слишком высокая температура газового ЭБУ",
        "Отсутствует питание датчика MAP",
        "Датчик MAP отключён",
        "Напряжение питания газовой рампы вне диапазона",
        "Напряжение аккумулятора вне диапазона",
        "Слишком низкая температура редуктора",
    ]
    return rows


def _spanish():
    rows = []
    for n in CYL:
        rows.append("Sin señal del inyector de gasolina del cilindro %d" % n)
    for n in CYL:
        rows.append("Fallo del inyector de gas del cilindro %d" % n)
    for n in CYL:
        rows.append("Cortocircuito del inyector de gas del cilindro %d" % n)
    rows += [
        "Falta la masa del sensor MAP",
        "Circuito abierto de la electroválvula de alta presión",
        "Cortocircuito de la electroválvula de alta presión",
        "Señal del sensor de temperatura del reductor fuera de rango",
        "Señal del sensor MAP fuera de rango",
        "Señal del sensor de presión de gas fuera de rango",
        "Señal del sensor de temperatura de gas fuera de rango",
        "Fallo del conmutador",
        "El sensor de fugas de gas n.º 1 detecta una fuga",
        "El sensor de fugas de gas n.º 2 detecta una fuga",
        "Fallo de señal del manómetro de alta presión",
        "Fallo de señal de la sonda de oxígeno",
        "Temperatura de la centralita de gas demasiado alta",
        "Falta la alimentación del sensor MAP",
        "Sensor MAP desconectado",
        "Tensión de alimentación del rail de gas fuera de rango",
        "Tensión de la batería fuera de rango",
        "Temperatura del reductor demasiado baja",
    ]
    return rows


def _french():
    rows = []
    for n in CYL:
        rows.append("Pas de signal de l'injecteur essence du cylindre %d" % n)
    for n in CYL:
        rows.append("Défaut de l'injecteur gaz du cylindre %d" % n)
    for n in CYL:
        rows.append("Court-circuit de l'injecteur gaz du cylindre %d" % n)
    rows += [
        "Masse du capteur MAP absente",
        "Circuit ouvert de l'électrovanne haute pression",
        "Court-circuit de l'électrovanne haute pression",
        "Signal du capteur de température du détendeur hors plage",
        "Signal du capteur MAP hors plage",
        "Signal du capteur de pression de gaz hors plage",
        "Signal du capteur de température de gaz hors plage",
        "Défaut du commutateur",
        "Le détecteur de fuite de gaz n° 1 détecte une fuite",
        "Le détecteur de fuite de gaz n° 2 détecte une fuite",
        "Défaut du signal du manomètre haute pression",
        "Défaut du signal de la sonde à oxygène",
        "Température du calculateur gaz trop élevée",
        "Alimentation du capteur MAP absente",
        "Capteur MAP déconnecté",
        "Tension d'alimentation de la rampe gaz hors plage",
        "Tension de la batterie hors plage",
        "Température du détendeur trop basse",
    ]
    return rows


def _italian():
    rows = []
    for n in CYL:
        rows.append("Nessun segnale dall'iniettore benzina del cilindro %d" % n)
    for n in CYL:
        rows.append("Guasto dell'iniettore gas del cilindro %d" % n)
    for n in CYL:
        rows.append("Cortocircuito dell'iniettore gas del cilindro %d" % n)
    rows += [
        "Massa del sensore MAP assente",
        "Circuito aperto dell'elettrovalvola di alta pressione",
        "Cortocircuito dell'elettrovalvola di alta pressione",
        "Segnale del sensore di temperatura del riduttore fuori campo",
        "Segnale del sensore MAP fuori campo",
        "Segnale del sensore di pressione gas fuori campo",
        "Segnale del sensore di temperatura gas fuori campo",
        "Guasto del commutatore",
        "Il sensore di fughe gas n. 1 rileva una perdita",
        "Il sensore di fughe gas n. 2 rileva una perdita",
        "Guasto del segnale del manometro di alta pressione",
        "Guasto del segnale della sonda lambda",
        "Temperatura della centralina gas troppo alta",
        "Alimentazione del sensore MAP assente",
        "Sensore MAP scollegato",
        "Tensione di alimentazione del rail gas fuori campo",
        "Tensione della batteria fuori campo",
        "Temperatura del riduttore troppo bassa",
    ]
    return rows


def _turkish():
    rows = []
    for n in CYL:
        rows.append("%d. silindir benzin enjektörü sinyali yok" % n)
    for n in CYL:
        rows.append("%d. silindir gaz enjektörü arızası" % n)
    for n in CYL:
        rows.append("%d. silindir gaz enjektörü kısa devre" % n)
    rows += [
        "MAP sensörü şase bağlantısı yok",
        "Yüksek basınç solenoid valfi açık devre",
        "Yüksek basınç solenoid valfi kısa devre",
        "Regülatör sıcaklık sensörü sinyali aralık dışı",
        "MAP sensörü sinyali aralık dışı",
        "Gaz basınç sensörü sinyali aralık dışı",
        "Gaz sıcaklık sensörü sinyali aralık dışı",
        "Anahtar arızası",
        "1 numaralı gaz kaçak sensörü kaçak algıladı",
        "2 numaralı gaz kaçak sensörü kaçak algıladı",
        "Yüksek basınç göstergesi sinyal arızası",
        "Oksijen sensörü sinyal arızası",
        "Gaz ECU sıcaklığı çok yüksek",
        "MAP sensörü besleme gerilimi yok",
        "MAP sensörü bağlantısı kesik",
        "Gaz rampası besleme gerilimi aralık dışı",
        "Akü gerilimi aralık dışı",
        "Regülatör sıcaklığı çok düşük",
    ]
    return rows


def _rows(descriptions, codes):
    assert len(descriptions) == 42 and len(codes) == 42
    return [(n + 1, codes[n], descriptions[n]) for n in range(42)]


_R_CODES = ["R%04X" % (n + 1) for n in range(42)]

# Resource file name -> rows.
GAS_TABLES = {
    "selfDiagnosis_zh.txt": _rows(_chinese(), _R_CODES),
    "selfDiagnosis_en.txt": _rows(_english(), ENGLISH_CODES),
    "selfDiagnosis_ru.txt": _rows(_russian(), _R_CODES),
    "selfDiagnosis_sp.txt": _rows(_spanish(), _R_CODES),
    "selfDiagnosis_fr.txt": _rows(_french(), _R_CODES),
    "selfDiagnosis_it.txt": _rows(_italian(), _R_CODES),
    "selfDiagnosis_tu.txt": _rows(_turkish(), _R_CODES),
}

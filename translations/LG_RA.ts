<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>BootloaderSettings</name>
    <message>
        <source>未找到引导程序设置文件 %1，无法下载固件。</source>
        <translation>ملف إعدادات محمّل الإقلاع %1 غير موجود؛ لا يمكن تنزيل البرنامج الثابت.</translation>
    </message>
    <message>
        <source>无法读取引导程序设置文件 %1，无法下载固件。</source>
        <translation>تعذّرت قراءة ملف إعدادات محمّل الإقلاع %1؛ لا يمكن تنزيل البرنامج الثابت.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 中缺少 BOOTLOADER/%2，无法下载固件。</source>
        <translation>ملف إعدادات محمّل الإقلاع %1 ينقصه BOOTLOADER/%2؛ لا يمكن تنزيل البرنامج الثابت.</translation>
    </message>
    <message>
        <source>引导程序设置文件 %1 无效：%2</source>
        <translation>ملف إعدادات محمّل الإقلاع %1 غير صالح: %2</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 为空或步骤过多。</source>
        <translation>قاعدة المفتاح keyRule فارغة أو فيها خطوات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>密钥规则 keyRule 的第 %1 步无效。</source>
        <translation>الخطوة %1 من قاعدة المفتاح keyRule غير صالحة.</translation>
    </message>
    <message>
        <source>结束标记 endMarker 必须是 8 个字节（16 个十六进制数字）。</source>
        <translation>يجب أن تكون علامة النهاية endMarker بطول 8 بايت (16 رقمًا سداسي عشريًا).</translation>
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
        <translation>تحذير</translation>
    </message>
    <message>
        <source>未开始下载，ECU 未作任何改动。</source>
        <translation>لم يبدأ التنزيل؛ لم يتغير شيء في ECU.</translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>جارٍ إنشاء الاتصال...</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>فشل الاتصال. يرجى فحص الجهاز!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>لم تستجب ECU في الوقت المحدد. يرجى إعادة التنزيل!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>تم الاتصال</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>تم تأكيد الوصول</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>تم رفض الوصول!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>جارٍ مسح الذاكرة flash، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>جارٍ تنزيل البيانات...</translation>
    </message>
    <message>
        <source>固件映像读取失败，下载已中止，ECU 中的程序不完整，请重新下载！</source>
        <translation>فشلت قراءة صورة البرنامج الثابت. توقف التنزيل والبرنامج في ECU غير مكتمل. يرجى إعادة التنزيل!</translation>
    </message>
    <message>
        <source>JIESHU...</source>
        <translation>جارٍ الإنهاء...</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>تم التنزيل بنجاح</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>خطأ في تسلسل البيانات!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>خطأ في نقل البيانات!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>أبلغت ECU عن خطأ: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>تصحيح الأخطاء</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>كتابة البيانات</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>قراءة البيانات</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>地址必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>يجب أن يكون العنوان رقمًا سداسيًا عشريًا من 0 إلى FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 FFFFFFFF 的十六进制数。</source>
        <translation>يجب أن تكون القيمة رقمًا سداسيًا عشريًا من 0 إلى FFFFFFFF.</translation>
    </message>
    <message>
        <source>数值必须是 0 到 4294967295 的十进制数。</source>
        <translation>يجب أن تكون القيمة رقمًا عشريًا من 0 إلى 4294967295.</translation>
    </message>
    <message>
        <source>数值超出 %1 个字节的范围（最大 %2）。</source>
        <translation>القيمة تتجاوز نطاق %1 بايت (الحد الأقصى %2).</translation>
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
        <translation>معلومات نظام المركبة</translation>
    </message>
    <message>
        <source>里程[km]</source>
        <translation>المسافة [km]</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>الماركة</translation>
    </message>
    <message>
        <source>燃油里程[km]</source>
        <translation>مسافة البنزين [km]</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>空滤里程[km]</source>
        <translation>فلتر الهواء [km]</translation>
    </message>
    <message>
        <source>年代</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>气滤里程[km]</source>
        <translation>فلتر الغاز [km]</translation>
    </message>
    <message>
        <source>排量[cm3]</source>
        <translation>السعة [cm3]</translation>
    </message>
    <message>
        <source>功率[kw]</source>
        <translation>القدرة [kW]</translation>
    </message>
    <message>
        <source>减压器</source>
        <translation>المنظم</translation>
    </message>
    <message>
        <source>口径[mm]</source>
        <translation>الفوهة [mm]</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>ملاحظات</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>عرض النبضة</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>التصحيح</translation>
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
        <translation>عطل غير معروف</translation>
    </message>
</context>
<context>
    <name>FirmwareFileReader</name>
    <message>
        <source>无法打开固件文件：%1</source>
        <translation>تعذّر فتح ملف البرنامج الثابت: %1</translation>
    </message>
    <message>
        <source>不支持的固件文件类型：%1（只能使用 .s19 或 .fw 文件）</source>
        <translation>نوع ملف برنامج ثابت غير مدعوم: %1 (استخدم ملف .s19 أو .fw)</translation>
    </message>
    <message>
        <source>无法写入中间映像文件：%1</source>
        <translation>تعذّرت كتابة ملف الصورة الوسيط: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行格式错误。</source>
        <translation>ملف البرنامج الثابت، السطر %1: تنسيق خاطئ.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行含有非十六进制字符。</source>
        <translation>ملف البرنامج الثابت، السطر %1 يحتوي على أحرف غير سداسية عشرية.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行校验和错误。</source>
        <translation>ملف البرنامج الثابت، السطر %1: خطأ في المجموع الاختباري.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址超出范围。</source>
        <translation>ملف البرنامج الثابت، السطر %1: العنوان خارج النطاق.</translation>
    </message>
    <message>
        <source>固件文件过大：%1</source>
        <translation>ملف البرنامج الثابت كبير جدًا: %1</translation>
    </message>
    <message>
        <source>固件文件中没有程序数据：%1</source>
        <translation>ملف البرنامج الثابت لا يحتوي على بيانات برنامج: %1</translation>
    </message>
    <message>
        <source>固件文件第 %1 行无法解码为有效的映像行。</source>
        <translation>ملف البرنامج الثابت، السطر %1 لا يُفك إلى سطر صورة صالح.</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的数据块过长（超过 %2 字节）。</source>
        <translation>ملف البرنامج الثابت، السطر %1: كتلة البيانات طويلة جدًا (أكثر من %2 بايت).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行之后缺少数据行。</source>
        <translation>ملف البرنامج الثابت: أسطر بيانات مفقودة بعد السطر %1.</translation>
    </message>
    <message>
        <source>固件文件中地址 %1 处的数据不在 FLASH 擦除范围（%2 至 %3）内。</source>
        <translation>ملف البرنامج الثابت: البيانات عند العنوان %1 خارج نطاق مسح flash (%2 إلى %3).</translation>
    </message>
    <message>
        <source>固件文件第 %1 行的地址与前面的数据重叠。</source>
        <translation>ملف البرنامج الثابت، السطر %1: العنوان يتداخل مع بيانات سابقة.</translation>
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
        <translation>أعطال التحويل إلى البنزين</translation>
    </message>
    <message>
        <source>燃气喷嘴故障</source>
        <translation>عطل بخاخ الغاز</translation>
    </message>
    <message>
        <source>燃气温度故障</source>
        <translation>عطل حساس حرارة الغاز</translation>
    </message>
    <message>
        <source>燃油喷嘴故障</source>
        <translation>عطل بخاخ البنزين</translation>
    </message>
    <message>
        <source>减压器温度故障</source>
        <translation>عطل حساس حرارة المنظم</translation>
    </message>
    <message>
        <source>减压器电磁阀故障</source>
        <translation>عطل صمام المنظم</translation>
    </message>
    <message>
        <source>燃气压力过高</source>
        <translation>ضغط الغاز مرتفع جدًا</translation>
    </message>
    <message>
        <source>燃气压力信号故障</source>
        <translation>عطل حساس ضغط الغاز</translation>
    </message>
    <message>
        <source>燃气温度过高</source>
        <translation>حرارة الغاز مرتفعة جدًا</translation>
    </message>
    <message>
        <source>压差故障</source>
        <translation>عطل حساس MAP</translation>
    </message>
    <message>
        <source>减压器温度过高</source>
        <translation>حرارة المنظم مرتفعة جدًا</translation>
    </message>
    <message>
        <source>发动机OBD故障</source>
        <translation>عطل OBD للمحرك</translation>
    </message>
    <message>
        <source>减压器温度过低</source>
        <translation>حرارة المنظم منخفضة جدًا</translation>
    </message>
</context>
<context>
    <name>LatencyTweak</name>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>无法读取 FTDI 设备的 </source>
        <translation>تعذّرت قراءة قيمة </translation>
    </message>
    <message>
        <source> 值</source>
        <translation> لجهاز FTDI</translation>
    </message>
    <message>
        <source> 具有意外的类型</source>
        <translation> نوعها غير متوقع</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>تعذّرت كتابة المفتاح </translation>
    </message>
    <message>
        <source>键. 缺少权限?</source>
        <translation>. هل الصلاحيات ناقصة؟</translation>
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
        <translation>القائمة</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>زمن الحقن [ms]</translation>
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
        <translation>حقن إضافي</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>غ/م</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>حرارة ECU</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>حرارة الماء</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>حرارة الغاز</translation>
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
        <translation>ضغط الغاز</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>涡轮压力</source>
        <translation>ضغط التيربو</translation>
    </message>
    <message>
        <source>涡轮模拟</source>
        <translation>محاكاة التيربو</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>حساس الأكسجين</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>جهد المحاكاة</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>تقديم الشرارة</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>额外补油量</source>
        <translation>بنزين إضافي</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>تصحيح الغاز</translation>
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
        <translation>تحميل إعدادات</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>ضبط المصنع</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>غاز</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>المركبة</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>الحساسات/المشغلات</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>معلومات المركبة</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>معاملات المحرك</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>عدد الأسطوانات</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>أسطوانة واحدة</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>أسطوانتان</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 أسطوانات</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 أسطوانات</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 أسطوانات</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 أسطوانات</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 أسطوانات</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>نوع المحرك</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>نوع الوقود</translation>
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
        <translation>مصدر إشارة الدوران</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>نوع إشارة الدوران</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>إشارة ضعيفة</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>إشارة قوية</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>جهد التعرف على البخاخ</translation>
    </message>
    <message>
        <source>喷油嘴电压(V)</source>
        <translation>جهد البخاخ (V)</translation>
    </message>
    <message>
        <source>设定识别电压</source>
        <translation>ضبط جهد التعرف</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>جهد تشغيل البخاخ</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>نمط حقن البنزين</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>تتابعي</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>تتابعي MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>جماعي</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>نمط حقن الغاز</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>تقديم 0.5 أسطوانة</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>تقديم 1 أسطوانة</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>تقديم 1.5 أسطوانة</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>تقديم 2 أسطوانة</translation>
    </message>
    <message>
        <source>DYNAMIC</source>
        <translation>DYNAMIC</translation>
    </message>
    <message>
        <source>喷射延迟角度（°CA)</source>
        <translation>زاوية تأخير الحقن (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>نوع محاكاة البخاخ</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>نوع المحاكاة 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>نوع المحاكاة 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>نوع المحاكاة 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>نوع المحاكاة 4</translation>
    </message>
    <message>
        <source>仿真类型5</source>
        <translation>نوع المحاكاة 5</translation>
    </message>
    <message>
        <source>仿真类型6</source>
        <translation>نوع المحاكاة 6</translation>
    </message>
    <message>
        <source>仿真类型7</source>
        <translation>نوع المحاكاة 7</translation>
    </message>
    <message>
        <source>仿真类型8</source>
        <translation>نوع المحاكاة 8</translation>
    </message>
    <message>
        <source>喷油嘴仿真宽度(us)</source>
        <translation>عرض محاكاة البخاخ (us)</translation>
    </message>
    <message>
        <source>喷油嘴切断宽度(us)</source>
        <translation>عرض قطع البخاخ (us)</translation>
    </message>
    <message>
        <source>切断延迟(us)</source>
        <translation>تأخير القطع (us)</translation>
    </message>
    <message>
        <source>软件滤波时间(us)</source>
        <translation>زمن المرشح البرمجي (us)</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>زمن الشحن المسبق (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>أدنى نبضة بنزين (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>ترتيب الإشعال</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>إعادة الحساب</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>إيقاف/تشغيل تلقائي</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>إعدادات الكرنك</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>نوع إشارة الكرنك</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>مغناطيسي، سلكان</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>إشارة هول 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>إشارة هول 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>مغناطيسي، سلك واحد</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>أسنان الكرنك الفعلية</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>إجمالي أسنان الكرنك</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>تدخل التقديم</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>غير مستخدم</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>عند التحويل</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>عند التشغيل</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>نوع تقديم الشرارة</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>عرض المحاكاة (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>خطوة المحاكاة</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>تأخير زيادة المحاكاة</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>تأخير خفض المحاكاة</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>التحويل إلى الغاز</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>نمط التحويل</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>عند التسارع</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>عند التباطؤ</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>دوران المحرك (rpm)</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>حرارة الماء (°C)</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>تحويل أسطوانة بأسطوانة</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>تأخير بنزين-غاز (s)</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>التحويل إلى البنزين</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>أدنى دوران (rpm)</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>أقصى دوران (rpm)</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>أدنى حرارة ماء (°C)</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>أدنى ضغط (bar)</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>تأخير الضغط المنخفض (s)</translation>
    </message>
    <message>
        <source>工作压力/bar</source>
        <translation>ضغط التشغيل (bar)</translation>
    </message>
    <message>
        <source>燃油增加设置</source>
        <translation>إضافة البنزين</translation>
    </message>
    <message>
        <source>高速运行模式</source>
        <translation>نمط الدوران العالي</translation>
    </message>
    <message>
        <source>燃气</source>
        <translation>غاز</translation>
    </message>
    <message>
        <source>燃油增加</source>
        <translation>غاز + بنزين</translation>
    </message>
    <message>
        <source>燃油</source>
        <translation>بنزين</translation>
    </message>
    <message>
        <source>使用车速</source>
        <translation>استخدام سرعة المركبة</translation>
    </message>
    <message>
        <source>当前车速/KMH：</source>
        <translation>سرعة المركبة (km/h):</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>车速范围</source>
        <translation>نطاق سرعة المركبة</translation>
    </message>
    <message>
        <source>从</source>
        <translation>من</translation>
    </message>
    <message>
        <source>到</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>نطاق الدوران</translation>
    </message>
    <message>
        <source>燃油增加的喷油时间/ms</source>
        <translation>زمن حقن البنزين المضاف (ms)</translation>
    </message>
    <message>
        <source>燃油增加量/ms</source>
        <translation>البنزين المضاف (ms)</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>الحساسات والمشغلات </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>نوع محاكاة الحساس</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>غير موصول</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>حساس أكسجين 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>حساس أكسجين 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>حساس أكسجين 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>نوع ضغط الغاز</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>مطلق</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>نسبي</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>حساس ضغط الغاز</translation>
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
        <translation>نوع حساس MAP</translation>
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
        <translation>إشارة محاكاة</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>حساس حرارة الماء</translation>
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
        <translation>حساس حرارة الغاز</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>حساس تسرب الغاز</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>حساس أمامي</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>حساس خلفي</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>أمامي + خلفي</translation>
    </message>
    <message>
        <source>燃气报警延迟（s）</source>
        <translation>تأخير إنذار الغاز (s)</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>فتح مبكر للصمام</translation>
    </message>
    <message>
        <source>否</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>是</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>نوع المفتاح</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>النوع 2</translation>
    </message>
    <message>
        <source>液晶</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>نوع البخاخ</translation>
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
        <translation>تعويض البرودة للبخاخ</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>ضعيف</translation>
    </message>
    <message>
        <source>中</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>强</source>
        <translation>قوي</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>تسخين البخاخ</translation>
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
        <translation>أدنى نبضة غاز (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽减速(ms)</source>
        <translation>أدنى نبضة غاز، تباطؤ (ms)</translation>
    </message>
    <message>
        <source>最小喷气脉宽切换真空(bar)</source>
        <translation>MAP تبديل أدنى نبضة (bar)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>أقصى نبضة غاز (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>حساس مستوى الغاز</translation>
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
        <translation>غير قياسي</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>غير قياسي، معكوس</translation>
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
        <translation>المستوى الحالي:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>إعدادات البخاخ</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>تصحيح %</translation>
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
        <translation>فصل حساس الأكسجين</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>تفعيل محاكاة O2</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>تردد منخفض</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>تردد عالٍ</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>المعامل A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>المعامل B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>أقصى نبضة (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> أدنى نبضة (ms)</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> أدنى ضغط مجمع (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>أقصى ضغط مجمع (V)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>الحقن الإضافي</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>مرشح الحقن الإضافي</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>تصحيح الحقن الإضافي</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>زمن التعرف على الحقن الإضافي (ms)</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>إغناء التسارع</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>زمن التعرف (ms)</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>减速转油</source>
        <translation>بنزين عند التباطؤ</translation>
    </message>
    <message>
        <source>识别真空/bar</source>
        <translation>فراغ التعرف (bar)</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>تشغيل ساخن بالغاز</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>التعرف على التعبئة</translation>
    </message>
    <message>
        <source>双喷嘴</source>
        <translation>بخاخان مزدوجان</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>إمداد البنزين</translation>
    </message>
    <message>
        <source>系统不掉电</source>
        <translation>إبقاء ECU متصلة بالطاقة</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>تشغيل إجباري بالغاز</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>إعدادات الصيانة</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>زمن العمل بالغاز (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>زمن العمل بالبنزين (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>فترة الصيانة</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>غير محدد</translation>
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
        <translation>الصيانة بعد (h)</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>كتابة الرقم التسلسلي</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>تصحيح قصير المدى B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>تصحيح طويل المدى B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>تصحيح قصير المدى B2</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>تصحيح طويل المدى B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>تشخيص نظام الوقود OBD</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>تشخيص أعطال OBD</translation>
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
        <translation>مسح الأعطال تلقائيًا</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>مسح تلقائي</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>مسح إجباري</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>مسح إجباري مستمر</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>نوع أمر المسح</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>النوع 1</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>النوع 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>قراءة أعطال البنزين</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>نوع تدفق البيانات</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>جهد حساس الأكسجين</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>تيار حساس الأكسجين</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>دوران المحرك</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>تكيّف OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>يبدأ من</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>عند التشغيل بالمفتاح</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>فاصل OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>الحد الأدنى (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>الحد الأعلى (%)</translation>
    </message>
    <message>
        <source>修正转速(RPM)</source>
        <translation>دوران التصحيح (RPM)</translation>
    </message>
    <message>
        <source>最大修正量（%）</source>
        <translation>أقصى تصحيح (%)</translation>
    </message>
    <message>
        <source>修正延迟(S)</source>
        <translation>تأخير التصحيح (s)</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>إعدادات OBD إضافية</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>مسح الرمز 1: P</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>مسح الرمز 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>رموز الأعطال</translation>
    </message>
    <message>
        <source>怠速自动标定</source>
        <translation>معايرة الخمول التلقائية</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>مناسب</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>مرتفع جدًا</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>معايرة بدوران مرتفع</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>كل البخاخات معًا</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>怠速标定进度</source>
        <translation>تقدم المعايرة</translation>
    </message>
    <message>
        <source>行驶自动标定</source>
        <translation>معايرة أثناء القيادة</translation>
    </message>
    <message>
        <source>使能行驶自动标定</source>
        <translation>تفعيل المعايرة أثناء القيادة</translation>
    </message>
    <message>
        <source>行驶标定风格</source>
        <translation>أسلوب معايرة القيادة</translation>
    </message>
    <message>
        <source>偏稀</source>
        <translation>فقير قليلًا</translation>
    </message>
    <message>
        <source>较稀</source>
        <translation>فقير</translation>
    </message>
    <message>
        <source>行驶标定范围</source>
        <translation>نطاق معايرة القيادة</translation>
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
        <translation>يدوي</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>النسبة الكلية</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>الإزاحة الكلية (ms)</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>نسبة النبضة</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>تصحيح النبضة</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>تصحيح الضغط</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>تصحيح حرارة الغاز</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>تصحيح حرارة الماء</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>محاكاة المجمع</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>نسبة غاز/بنزين</translation>
    </message>
    <message>
        <source>--缸外喷射</source>
        <translation>--حقن في المشعب</translation>
    </message>
    <message>
        <source>--轨压修正</source>
        <translation>--تصحيح المجمع</translation>
    </message>
    <message>
        <source>--点火提前角(°CA)</source>
        <translation>--تقديم الشرارة (°CA)</translation>
    </message>
    <message>
        <source>--剩余脉宽(ms)</source>
        <translation>--النبضة المتبقية (ms)</translation>
    </message>
    <message>
        <source>喷射延迟角度(°CA)</source>
        <translation>تأخير الحقن (°CA)</translation>
    </message>
    <message>
        <source>--剩余油量修正1(ms)</source>
        <translation>--البنزين المتبقي 1 (ms)</translation>
    </message>
    <message>
        <source>--剩余油量修正2(ms)</source>
        <translation>--البنزين المتبقي 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>تصحيح الحمل B1</translation>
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
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>محاور الخريطة</translation>
    </message>
    <message>
        <source>图配置文件</source>
        <translation>تظليل الألوان</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>تشخيص نظام الغاز</translation>
    </message>
    <message>
        <source>严重故障转油</source>
        <translation>بنزين عند عطل خطير</translation>
    </message>
    <message>
        <source>冻结帧</source>
        <translation>الإطار المجمّد</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>عمود جديد</translation>
    </message>
    <message>
        <source>电磁阀测试功能</source>
        <translation>اختبار الصمامات الكهربائية</translation>
    </message>
    <message>
        <source>电磁阀</source>
        <translation>الصمام</translation>
    </message>
    <message>
        <source>测试功能</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>喷阀1</source>
        <translation>البخاخ 1</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>喷阀2</source>
        <translation>البخاخ 2</translation>
    </message>
    <message>
        <source>喷阀3</source>
        <translation>البخاخ 3</translation>
    </message>
    <message>
        <source>喷阀4</source>
        <translation>البخاخ 4</translation>
    </message>
    <message>
        <source>喷阀5</source>
        <translation>البخاخ 5</translation>
    </message>
    <message>
        <source>喷阀6</source>
        <translation>البخاخ 6</translation>
    </message>
    <message>
        <source>喷阀7</source>
        <translation>البخاخ 7</translation>
    </message>
    <message>
        <source>喷阀8</source>
        <translation>البخاخ 8</translation>
    </message>
    <message>
        <source>减压器电磁阀</source>
        <translation>صمام المنظم</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>المعايرة التلقائية</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>المنحنيات</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>الخرائط</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>راسم الإشارة</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>عرض النبضة [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>النسبة [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>عرض النبضة [ms]: %1
النسبة [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>التصحيح [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>عرض النبضة [ms]: %1
التصحيح [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>ضغط الغاز [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>التصحيح [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>ضغط الغاز [bar]: %1
التصحيح [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>حرارة الغاز [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>حرارة الغاز [℃]: %1
التصحيح [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>حرارة الماء [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>حرارة الماء [℃]: %1
التصحيح [%]: %2</translation>
    </message>
    <message>
        <source>轨压[V]</source>
        <translation>ضغط المجمع [V]</translation>
    </message>
    <message>
        <source>轨压[V]:%1
比例[%]:%2</source>
        <translation>ضغط المجمع [V]: %1
النسبة [%]: %2</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>تسجيلات راسم الإشارة (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>مجموعات المعاملات (*.set)</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>استعادة المصنع</translation>
    </message>
    <message>
        <source>清除数据</source>
        <translation>مسح البيانات</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>تحديث البرنامج الثابت</translation>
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
        <translation>نوع الكابل</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>اتصال يدوي</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>اتصال تلقائي</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>语言设置无法保存。</source>
        <translation>تعذّر حفظ إعداد اللغة.</translation>
    </message>
    <message>
        <source>程序无法重新启动。新的语言将在下次启动程序时生效。</source>
        <translation>تعذّرت إعادة تشغيل البرنامج. ستُطبَّق اللغة الجديدة عند تشغيل البرنامج في المرة القادمة.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>无法写入示波器记录：%1</source>
        <translation>تعذّرت كتابة تسجيل راسم الإشارة: %1</translation>
    </message>
    <message>
        <source>无法读取示波器记录：%1</source>
        <translation>تعذّرت قراءة تسجيل راسم الإشارة: %1</translation>
    </message>
    <message>
        <source>文件太大，不是示波器记录（最大 %1 MB）。</source>
        <translation>الملف كبير جدًا على تسجيل راسم الإشارة (%1 MB كحد أقصى).</translation>
    </message>
    <message>
        <source>文件的通道太多，不是示波器记录（最多 %1 个）。</source>
        <translation>في الملف قنوات كثيرة جدًا على تسجيل راسم الإشارة (%1 كحد أقصى).</translation>
    </message>
    <message>
        <source>一个通道的数值太多，不是示波器记录（最多 %1 个）。</source>
        <translation>في إحدى القنوات قيم كثيرة جدًا على تسجيل راسم الإشارة (%1 كحد أقصى).</translation>
    </message>
    <message>
        <source>文件不是示波器记录。</source>
        <translation>الملف ليس تسجيلًا لراسم الإشارة.</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>تأكد من ثبات دوران المحرك عند 2500~3000 RPM، ووصول حرارة الماء إلى 60 °C، وإطفاء المكيف والمساحات والمصابيح الأمامية!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>تأكد من أن المحرك في وضع الخمول، ووصول حرارة الماء إلى 60 °C، وإطفاء المكيف والمساحات والمصابيح الأمامية!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>اكتملت معايرة الخمول التلقائية. بعد ذلك عاير المنحنيات والخرائط حسب ظروف تشغيل المحرك!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>تحقق من أن دوران المحرك ضمن 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>تحقق من أن المحرك في وضع الخمول!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>تحقق من أن حمل المحرك (ضغط المشعب) معقول!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>ضغط الغاز أقل من الحد الأدنى!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>عطل في نظام الغاز!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>حرارة الماء أقل من 60 °C!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>ضغط المجمع</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>محاكاة المجمع</translation>
    </message>
    <message>
        <source>增压仿真</source>
        <translation>محاكاة الشحن</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>معامل الإغناء:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>معامل الإفقار:</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>تصحيح الحمل B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>تصحيح الحقن المباشر</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>تصحيح حقن المشعب</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>أدنى ضغط مجمع (V)</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>تغيير نمط الحقن يحوّل النظام إلى البنزين أولًا. هل تريد التغيير؟</translation>
    </message>
    <message>
        <source>计算缸序需要先将系统转为燃油，是否确认更改？</source>
        <translation>حساب ترتيب الإشعال يحوّل النظام إلى البنزين أولًا. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>رمز العطل</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>نبضة البنزين</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>نبضة الغاز</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>حرارة ECU</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>حرارة الماء</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>حرارة الغاز</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>ضغط الغاز</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>الجهد</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>زمن التشغيل</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (مخزّن)</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>رموز إضافية للمسح</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>معدل المسح</translation>
    </message>
    <message>
        <source>故障码应为 P 加四位十六进制数字（如 P0420），或一至四位十六进制数字（如 0420）。</source>
        <translation>رمز العطل هو P وأربعة أرقام سداسية عشرية (مثل P0420)، أو من رقم إلى أربعة أرقام سداسية عشرية (مثل 0420).</translation>
    </message>
    <message>
        <source>缺缸保护</source>
        <translation>حماية من انقطاع الاحتراق</translation>
    </message>
    <message>
        <source>滤波时间(us)</source>
        <translation>زمن المرشح (us)</translation>
    </message>
    <message>
        <source>预充时间</source>
        <translation>زمن الشحن المسبق</translation>
    </message>
    <message>
        <source>ECU未连接或数据尚未读取完毕，请连接ECU后再试！</source>
        <translation>ECU غير متصلة أو لم تُقرأ بياناتها بالكامل. وصّل ECU وحاول مرة أخرى!</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>无法保存参数设定文件：%1</source>
        <translation>تعذّر حفظ ملف مجموعة المعاملات: %1</translation>
    </message>
    <message>
        <source>无法读取参数设定文件，或文件中没有有效的设定：%1</source>
        <translation>تعذّرت قراءة ملف مجموعة المعاملات، أو لا يحتوي على إعدادات صالحة: %1</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>جارٍ تحميل الإعدادات</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>استعادة إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>جارٍ تحميل إعدادات المصنع</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>序列号必须是 0 到 %1 之间的整数。</source>
        <translation>يجب أن يكون الرقم التسلسلي عددًا صحيحًا من 0 إلى %1.</translation>
    </message>
    <message>
        <source>将序列号 %1 写入ECU？</source>
        <translation>كتابة الرقم التسلسلي %1 في ECU؟</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>تيربو</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>حقن مباشر</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>تيربو، حقن مباشر</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>ملف إشعال واحد</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>ملف إشعال مزدوج</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>حساس الدوران 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>حساس الدوران 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>إشارة البخاخ</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>حساس الدوران 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>حساس الدوران 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>حساس الدوران 8</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>حساس ضغط المجمع</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>حساس المجمع + محاكاة</translation>
    </message>
    <message>
        <source>双路仿真</source>
        <translation>محاكاة مزدوجة</translation>
    </message>
    <message>
        <source>曲轴正向</source>
        <translation>الكرنك، عادي</translation>
    </message>
    <message>
        <source>曲轴反向</source>
        <translation>الكرنك، معكوس</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>الكرنك</translation>
    </message>
    <message>
        <source>帮助文档未安装。程序在以下文件夹中查找帮助文档：
%1</source>
        <translation>ملفات المساعدة غير مثبتة. يبحث البرنامج عنها في هذا المجلد:
%1</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>تعديل قيم الخريطة</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>مطلق</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>خطي</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>نسبة مئوية</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>RailPress</source>
        <translation>ضغط المجمع</translation>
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
        <translation>جارٍ تحميل البيانات</translation>
    </message>
</context>
<context>
    <name>SecretCodeDlg</name>
    <message>
        <source>Administrator Login</source>
        <translation>دخول المسؤول</translation>
    </message>
    <message>
        <source>user：</source>
        <translation>المستخدم:</translation>
    </message>
    <message>
        <source>password：</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>كتابة</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>لا يمكن أن يكون اسم المستخدم فارغًا!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>لا يمكن أن تكون كلمة المرور فارغة!</translation>
    </message>
    <message>
        <source>User name or password error!</source>
        <translation>اسم المستخدم أو كلمة المرور خاطئة!</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>كلمة المرور خاطئة!</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>ECU غير متصلة: لم تُكتب أي بيانات.</translation>
    </message>
    <message>
        <source>This ECU keeps no CAL ID and CVN: nothing was written.</source>
        <translation>لا تحتفظ هذه ECU بـ CAL ID ولا CVN: لم تُكتب أي بيانات.</translation>
    </message>
    <message>
        <source>CVN must be a number from 0 to 4294967295!</source>
        <translation>يجب أن يكون CVN رقمًا من 0 إلى 4294967295!</translation>
    </message>
    <message>
        <source>CAL ID takes at most %1 characters!</source>
        <translation>يقبل CAL ID %1 حرفًا كحد أقصى!</translation>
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
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>ملف البرنامج</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>غ/م</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>ملفات البرنامج الثابت (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>请选择程序文件！</source>
        <translation>يرجى اختيار ملف البرنامج!</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>التنزيل جارٍ؛ إغلاق النافذة يوقفه!</translation>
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
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Enlarge selection</source>
        <translation>توسيع التحديد</translation>
    </message>
    <message>
        <source>Enlarge selection to row</source>
        <translation>توسيع التحديد إلى الصف</translation>
    </message>
    <message>
        <source>Enlarge selection to column</source>
        <translation>توسيع التحديد إلى العمود</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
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

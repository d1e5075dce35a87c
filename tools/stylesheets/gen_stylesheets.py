#!/usr/bin/env python3
"""Writes the main window's six style sheets, one per screen class, into
resources/assets/. Run it by hand after changing a value and commit the
results:

    tools/stylesheets/gen_stylesheets.py resources/assets

Every sheet holds the same nine rules in the same order; only the sizes and
colours differ by class.
"""

import os
import sys

# The live-data panel's labels and buttons (rule 9).
LIVE_PANEL = ["r_GasTmp_txt_7"]
for cyl in range(1, 9):
    n = "" if cyl == 1 else str(cyl)
    LIVE_PANEL += [
        "scop_Inj_Oil_Time_New_ENBtn" + n,
        "r_petrolTimeN%d" % cyl,
        "scop_Inj_Gas_Time_New_ENBtn" + n,
        "r_gasTimeN%d" % cyl,
    ]
LIVE_PANEL += """
r_Speed_Btn label_31 r_Speed_txt r_BoardTmp_Btn r_BoardTmp_txt label_32
r_CoolTmp_Btn r_CoolTmp_txt label_33 r_GasTmp_Btn r_GasTmp_txt label_34
r_MAPPressure_Btn r_MAPPressure_txt label_35 lab_i1_2 lab_i21_2 lab_i31_2
lab_i41_2 r_petroladd_0 r_petroladd_1 r_petroladd_2 r_petroladd_3
r_GasPressure_Btn r_GasPressure_txt label_36 r_BatteryVol_Btn
r_BatteryVol_txt label_37 r_O2InVol_Btn r_O2InVol_txt label_38
r_O2OutVol_Btn r_O2OutVol_txt label_56 r_O2InVol_Btn_2 r_O2InVol_txt_2
label_130 r_O2OutVol_Btn_2 r_O2OutVol_txt_2 label_131 r_TimingAdvancer
r_TimingAdvancer_txt label_50 r_Inj_Oil_Res_Time_New
r_Inj_Oil_Res_Time_New_txt label_111 r_OBDAdaptive r_OBDAdaptive_txt
label_51 r_ShortTrim_Btn shortLab_B1 r_ShortTrim_txt r_LongTrim_Btn
longLab_B1 r_LongTrim_txt shortTrim_Btn_B2 shortLab_B2 shortTrim_txt_B2
shortTirmLab_B2 longTrim_Btn_B2 longLab_B2 longTrim_txt_B2 longTrimLab_B2
""".split()

# file, F1 (every widget), B (right panel), F2/T (title bar; None: no rule),
# A/Z (tab bars), F3/Z2 (tab buttons), F4 (live panel), extra live names
CLASSES = [
    ("css_3120.qss", 12, "rgb(64,128,128)", (12, 62), (50, 70), (13, 70), 16, ["label_120"]),
    ("css_2500.qss", 12, "rgb(64,128,128)", (11, 42), (40, 60), (12, 60), 14, ["label_120"]),
    ("css_1900.qss", 12, "rgb(64,128,128)", (11, 42), (40, 80), (12, 60), 14, []),
    ("css_1600.qss", 12, "rgb(64,128,128)", (11, 60), (30, 80), (12, 80), 14, []),
    ("css_1280.qss", 11, "rgb(200,220,220)", None, (28, 80), (12, 80), 12, []),
    ("css_other.qss", 11, "rgb(200,220,220)", (10, 42), (25, 80), (11, 80), 11, []),
]

TAB_BARS = ["#tabBar_0", "#tabBar_1", "#tabBar_2", "#tabBar_3"]


def font(size):
    return "font: %dpt 'Calibri';" % size


def rule(selector, body):
    return "%s\n{\n%s\n}\n" % (selector, "\n".join("    " + line for line in body))


def sheet(f1, background, title, tabs, buttons, f4, extra):
    low, high = tabs
    tab_body = [
        "background-color: rgb(255, 255, 255);",
        "min-height: %dpx;" % low,
        "max-height: %dpx;" % high,
    ]
    rules = [
        rule("*", [font(f1)]),
        rule("#RightGUI", ["background-color: %s;" % background]),
        rule("CarInfoForm", [font(f1)]),
    ]
    if title is not None:
        size, height = title
        rules.append(rule("#r_Speed_W_2", [
            font(size),
            "background-color: #00aaff;",
            "min-height: %dpx;" % height,
            "max-height: %dpx;" % height,
        ]))
    rules.append(rule("TabBarForm" + ",".join(TAB_BARS), tab_body))
    rules.append(rule(",".join("TabBarForm" + TAB_BARS[0] + ">QFrame" if i == 0
                               else bar + ">QFrame" for i, bar in enumerate(TAB_BARS)),
                      tab_body))
    rules.append(rule("BtnForm", tab_body))
    size, height = buttons
    rules.append(rule("BtnForm>QToolButton", [
        "color: rgb(0, 0, 0);",
        font(size),
        "min-height: %dpx;" % low,
        "max-height: %dpx;" % height,
        "background-color: rgb(255, 255, 255);",
    ]))
    rules.append(rule(",\n".join("#" + name for name in LIVE_PANEL + extra), [font(f4)]))
    return "\n".join(rules)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: gen_stylesheets.py OUTPUT_DIR\n")
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, *values in CLASSES:
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(sheet(*values))
    return 0


if __name__ == "__main__":
    sys.exit(main())

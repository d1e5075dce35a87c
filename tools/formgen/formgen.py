#!/usr/bin/env python3
"""Writes forms/MainGUI.ui, the designer form of the main window.

    tools/formgen/formgen.py [output.ui]

The form is described here page by page, in the order in which setupUi builds
it (which is also the keyboard focus order), and written as a Qt Designer file.
The .ui file is what the build compiles and it stays editable in Designer; this
script only wrote it. A change made in Designer belongs in the tables here as
well, or the next run of the script takes it back out.
"""

import os
import sys

from uiwriter import (QT_MAX, UNSET, Widget, align, at, attr_bool, attr_number,
                      autoraise, boolean, double, enum, font, geometry, grid,
                      hbox, hline, hspacer, icon, iconsize, locale, maxsize,
                      minsize, number, pixmap, policy, qset, string, stringlist,
                      style, style_tr, text, text_notr, title, tooltip, vbox,
                      vspacer, write_ui)

# --------------------------------------------------------------------------
# Shared settings
# --------------------------------------------------------------------------

FORM_FONT = font(12, 50)
PANEL_FONT = font(15, 50)

# The rounded blue-grey panel of the page group boxes.
PANEL = 'QGroupBox{border-radius:10px 10px 0 0;border:2px solid #999999;background-color:#bbcae9;}'
# The same rule as the correction panels write it.
PANEL_SPACED = 'QGroupBox{ border-radius:10px 10px 0 0;border:2px solid #999999;background-color:#bbcae9;}\n'
# Separator lines of the pages.
LINE = 'border:2px solid #999999;'

CENTER = 'Qt::AlignCenter'
RIGHT_VCENTER = 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter'
LEFT_VCENTER = 'Qt::AlignLeft|Qt::AlignVCenter'
LEFT_TOP = 'Qt::AlignLeft|Qt::AlignTop'

LTR = enum('layoutDirection', 'Qt::LeftToRight')
RTL = enum('layoutDirection', 'Qt::RightToLeft')
# Every spin box reports its value only when the edit is finished (Enter,
# leaving the field, the arrows or the wheel), so that a number typed digit by
# digit never reaches the ECU one digit at a time.
NO_KBD = boolean('keyboardTracking', False)


def W(cls, name, *props, **kw):
    return Widget(cls, name, *props, **kw)


def label(name, caption, *props):
    return Widget('QLabel', name, None if caption is None else text(caption), *props)


def line(name, *props):
    return Widget('QFrame', name, hline(), *props)


def combo(name, items, *props):
    return Widget('QComboBox', name, *props, items=items)


def spin(name, lo, hi, *props, step=None, value=None):
    return Widget('QSpinBox', name, NO_KBD,
                  number('minimum', lo), number('maximum', hi),
                  None if step is None else number('singleStep', step),
                  None if value is None else number('value', value), *props)


def dspin(name, lo, hi, *props, step=None, decimals=None, value=None):
    return Widget('QDoubleSpinBox', name, NO_KBD,
                  None if decimals is None else number('decimals', decimals),
                  None if lo is None else double('minimum', lo),
                  None if hi is None else double('maximum', hi),
                  None if step is None else double('singleStep', step),
                  None if value is None else double('value', value), *props)


def group(name, *props, **kw):
    return Widget('QGroupBox', name, *props, **kw)


def page(name, layout=None, *props):
    return Widget('QWidget', name, *props, layout=layout)


def tabbar(name, layout_name, captions, *props):
    """A TabBarForm with the empty box layout the form gives it."""
    return Widget('TabBarForm', name, *props, stringlist('tabLst', captions),
                  layout=vbox(layout_name, [], spacing=0, margins=(0, 0, 0, 0)))


# --------------------------------------------------------------------------
# Title bar
# --------------------------------------------------------------------------

MENU_STYLE = '\n'.join([
    'QToolButton{', 'color: white;', '}', 'QToolButton::menu-indicator{', 'image:none;', '}',
    'QToolButton:hover {', 'background-color: rgb(99, 99, 99);', '}', 'rgb(255, 255, 255)'])


def window_button_style(hover):
    return ('QToolButton::menu-indicator{image:none;\n}\nQToolButton:hover {\n'
            'background-color: %s;\n}' % hover)


# Texts at the normal weight: a bare number before the size ("font: 75 14pt")
# is read as a CSS weight, 75 of 100-900, and drew the text extra light.
TITLE_LABEL_STYLE = 'font: 14pt "Calibri";'
EMPTY_RICH_TEXT = ('<html><head/><body><p><span style=" font-family:\'Calibri,sans-serif\'; '
                   'font-size:11pt;"/></p></body></html>')


def title_bar():
    def window_button(name, hover):
        return W('QToolButton', name, text('...'), policy('Preferred', 'Expanding'),
                 maxsize(1000, 1000), style(window_button_style(hover)), iconsize(20, 20),
                 autoraise())

    return W('QWidget', 'r_Speed_W_2', minsize(0, 40), maxsize(QT_MAX, 40),
             style('#r_Speed_W_2{background-color: #00aaff;}'),
             layout=grid('gridLayout_69', [
                 at(label('label_14', '', policy('Preferred', 'Expanding'), minsize(36, 36),
                          maxsize(36, 36), pixmap(':/images/logo.png'),
                          boolean('scaledContents', True), align(LEFT_TOP)), 0, 0),
                 at(W('QLabel', 'eCUInfo', font(14, 50), style(TITLE_LABEL_STYLE),
                      text_notr('<html><head/><body><p><span style=" font-family:\'Calibri\','
                                '\'sans-serif\'; font-size:11pt;">Zelvar Korbel</span></p>'
                                '</body></html>')), 0, 1),
                 at(hspacer(4000, 20), 0, 2),
                 at(W('QLabel', 'CVN_Lab', font(14, 50), style(TITLE_LABEL_STYLE),
                      text_notr(EMPTY_RICH_TEXT)), 0, 3),
                 at(W('QLabel', 'CALID_Lab', font(14, 50), style(TITLE_LABEL_STYLE),
                      text_notr(EMPTY_RICH_TEXT)), 0, 4),
                 at(W('QToolButton', 'mainGUImenu', text('菜单'), policy('Preferred', 'Expanding'),
                      maxsize(2000, 1000), FORM_FONT, LTR, style(MENU_STYLE),
                      icon(':/images/triangle.png'), iconsize(25, 25),
                      enum('toolButtonStyle', 'Qt::ToolButtonTextBesideIcon'), autoraise()), 0, 5),
                 at(window_button('mainGUIminiz', 'rgb(99, 99, 99)'), 0, 6),
                 at(window_button('mainGUImaxornor', 'rgb(99, 99, 99)'), 0, 7),
                 at(window_button('mainGUIclose', 'rgb(255, 0, 0)'), 0, 8),
             ], spacing=6, margins=(9, 0, 9, 0)))


# --------------------------------------------------------------------------
# Live-data panel
# --------------------------------------------------------------------------

ROW_MARGINS = (22, UNSET, UNSET, UNSET)

# layout, petrol button, petrol time, gas button, injector button, gas time
CYLINDERS = [
    ('horizontalLayout_80', 'scop_Inj_Oil_Time_New_ENBtn', 'r_petrolTimeN1',
     'scop_Inj_Gas_Time_New_ENBtn', 'm_ParacorrectDelegateBtn1', 'r_gasTimeN1'),
    ('horizontalLayout_93', 'scop_Inj_Oil_Time_New_ENBtn2', 'r_petrolTimeN2',
     'scop_Inj_Gas_Time_New_ENBtn2', 'm_ParacorrectDelegateBtn2', 'r_gasTimeN2'),
    ('horizontalLayout_97', 'scop_Inj_Oil_Time_New_ENBtn3', 'r_petrolTimeN3',
     'scop_Inj_Gas_Time_New_ENBtn3', 'm_ParacorrectDelegateBtn3', 'r_gasTimeN3'),
    ('horizontalLayout_98', 'scop_Inj_Oil_Time_New_ENBtn4', 'r_petrolTimeN4',
     'scop_Inj_Gas_Time_New_ENBtn4', 'm_ParacorrectDelegateBtn4', 'r_gasTimeN4'),
    ('horizontalLayout_99', 'scop_Inj_Oil_Time_New_ENBtn5', 'r_petrolTimeN5',
     'scop_Inj_Gas_Time_New_ENBtn5', 'm_ParacorrectDelegateBtn5', 'r_gasTimeN5'),
    ('horizontalLayout_100', 'scop_Inj_Oil_Time_New_ENBtn6', 'r_petrolTimeN6',
     'scop_Inj_Gas_Time_New_ENBtn6', 'm_ParacorrectDelegateBtn6', 'r_gasTimeN6'),
    ('horizontalLayout_101', 'scop_Inj_Oil_Time_New_ENBtn7', 'r_petrolTimeN7',
     'scop_Inj_Gas_Time_New_ENBtn7', 'm_ParacorrectDelegateBtn7', 'r_gasTimeN7'),
    ('horizontalLayout_102', 'scop_Inj_Oil_Time_New_ENBtn8', 'r_petrolTimeN8',
     'scop_Inj_Gas_Time_New_ENBtn8', 'm_ParacorrectDelegateBtn8', 'r_gasTimeN8'),
]

# layout, button, caption, button style (None: none), spacer height,
# value label, unit label, unit, extra settings of button / value / unit
QUANTITIES = [
    ('horizontalLayout_82', 'r_BoardTmp_Btn', '内部温度', 'color:#8B4513;', 20,
     'r_BoardTmp_txt', 'label_32', '[℃]'),
    ('horizontalLayout_8', 'r_CoolTmp_Btn', '水   温', 'color:#9c00ea;', 20,
     'r_CoolTmp_txt', 'label_33', '[℃]'),
    ('horizontalLayout_9', 'r_GasTmp_Btn', '燃气温度', 'color:#ff7b40;', 20,
     'r_GasTmp_txt', 'label_34', '[℃]'),
    ('horizontalLayout_10', 'r_MAPPressure_Btn', '真空压力', 'color:#df8000;', 20,
     'r_MAPPressure_txt', 'label_35', '[Bar]'),
    ('horizontalLayout_11', 'r_GasPressure_Btn', '燃气压力', 'color:blue;', 20,
     'r_GasPressure_txt', 'label_36', '[Bar]'),
    ('horizontalLayout_12', 'r_BatteryVol_Btn', '蓄  电  池', 'color:"#A52A2A";', 0,
     'r_BatteryVol_txt', 'label_37', '[V]'),
    ('horizontalLayout_42', 'r_O2InVol_Btn_2', '涡轮压力', 'color:#228B22', 0,
     'r_O2InVol_txt_2', 'label_130', '[V]'),
    ('horizontalLayout_63', 'r_O2OutVol_Btn_2', '涡轮模拟', None, 0,
     'r_O2OutVol_txt_2', 'label_131', '[V]'),
    ('horizontalLayout_22', 'r_O2InVol_Btn', '氧传感器', 'color:#228B22', 0,
     'r_O2InVol_txt', 'label_38', '[V]'),
    ('horizontalLayout_51', 'r_O2OutVol_Btn', '模拟电压', None, 0,
     'r_O2OutVol_txt', 'label_56', '[V]'),
    ('horizontalLayout_57', 'r_TimingAdvancer', '点火提前角', 'color: #ff00ff', 0,
     'r_TimingAdvancer_txt', 'label_50', '[°CA]'),
    ('horizontalLayout_69', 'r_Inj_Oil_Res_Time_New', '额外补油量', 'color: #ff557f;', 0,
     'r_Inj_Oil_Res_Time_New_txt', 'label_111', '[ms]'),
    ('horizontalLayout_58', 'r_OBDAdaptive', '燃气修正', 'color: #871F78;', 0,
     'r_OBDAdaptive_txt', 'label_51', '[%]'),
]

BUTTON_EXTRA = {
    'r_Speed_Btn': [locale('Chinese', 'China')],
    'r_BoardTmp_Btn': [locale('Chinese', 'China')],
    'r_BatteryVol_Btn': [enum('focusPolicy', 'Qt::StrongFocus')],
}
VALUE_EXTRA = {'r_BoardTmp_txt': [minsize(50, 0)]}

TRIM_FONT = 'font: 14pt "Calibri";'


def channel_button(name, caption, button_style):
    return W('mQToolButton', name, policy('Fixed', 'Expanding'), PANEL_FONT,
             None if button_style is None else style(button_style), text(caption), autoraise(),
             BUTTON_EXTRA.get(name, []))


def quantity_row(layout, button, caption, button_style, spacer_h, value, unit_label, unit,
                 unit_props=(), margins=ROW_MARGINS):
    return hbox(layout, [
        channel_button(button, caption, button_style),
        hspacer(40, spacer_h),
        label(value, 'n.a.', PANEL_FONT, align(RIGHT_VCENTER), VALUE_EXTRA.get(value, [])),
        label(unit_label, unit, PANEL_FONT, *unit_props),
    ], spacing=0, margins=margins)


def cylinder_row(n, layout, petrol_btn, petrol_time, gas_btn, injector_btn, gas_time):
    shade = 240 - 20 * (n - 1)
    return hbox(layout, [
        W('mQToolButton', petrol_btn, maxsize(60, QT_MAX), PANEL_FONT,
          style('color:rgb(0,0,%d);' % shade), text('P%d' % n), autoraise()),
        label(petrol_time, ' 0.00  ', maxsize(100, QT_MAX), PANEL_FONT, align(CENTER)),
        W('mQToolButton', gas_btn, maxsize(60, QT_MAX), PANEL_FONT,
          style('color:rgb(%d,0,0);' % shade), text('G%d' % n), autoraise()),
        W('QToolButton', injector_btn, maxsize(QT_MAX, 20), PANEL_FONT, text(''), autoraise()),
        label(gas_time, ' 0.00', maxsize(100, QT_MAX), PANEL_FONT, align(RIGHT_VCENTER)),
    ], spacing=0, margins=ROW_MARGINS)


def trim_row(layout, button, caption, button_style, b2_tag, b2_tag_style, b2_value,
             b2_value_props, b1_tag, b1_tag_style, b1_value, unit_label):
    return hbox(layout, [
        channel_button(button, caption, button_style),
        label(b2_tag, 'B2 ', style(b2_tag_style)),
        label(b2_value, 'n.a.', minsize(35, 0), style(TRIM_FONT), align(RIGHT_VCENTER),
              *b2_value_props),
        hspacer(40, 20),
        label(b1_tag, 'B1 ', style(b1_tag_style)),
        label(b1_value, 'n.a.', minsize(35, 0), style(TRIM_FONT), align(RIGHT_VCENTER)),
        label(unit_label, '[%]', minsize(30, 0), maxsize(50, QT_MAX), style(TRIM_FONT),
              align(RIGHT_VCENTER)),
    ], spacing=0, margins=ROW_MARGINS)


def live_panel():
    rows = [
        at(vbox('verticalLayout_27', [
            label('r_GasTmp_txt_7', '喷射时间 [ms]', policy('Expanding', 'Preferred'),
                  maxsize(QT_MAX, 1000), PANEL_FONT, align(LEFT_VCENTER)),
            line('line_5'),
        ], spacing=0, margins=(5, UNSET, UNSET, UNSET)), 0, 0),
    ]
    for n, cyl in enumerate(CYLINDERS, start=1):
        rows.append(at(cylinder_row(n, *cyl), n, 0))
    rows.append(at(hbox('horizontalLayout_116', [
        label('lab_i1_2', 'extra-inj', policy('Minimum', 'Preferred'), PANEL_FONT,
              style('color:rgb(0,0,240);'), align(CENTER)),
    ] + [label('r_petroladd_%d' % i, ' 0.00', font(14, 50), align(CENTER)) for i in range(4)],
        spacing=0, margins=ROW_MARGINS), 9, 0))
    rows.append(at(line('line_20'), 10, 0))
    rows.append(at(vbox('verticalLayout_15', [
        quantity_row('horizontalLayout_7', 'r_Speed_Btn', '转   速', 'color:red;', 20,
                     'r_Speed_txt', 'label_31', '[RPM]', unit_props=[align(RIGHT_VCENTER)],
                     margins=(0, 0, 0, 0)),
    ], spacing=0, margins=(22, UNSET, UNSET, UNSET)), 11, 0))
    for i, q in enumerate(QUANTITIES):
        rows.append(at(quantity_row(*q), 12 + i, 0))
    rows.append(at(trim_row('horizontalLayout_18', 'r_ShortTrim_Btn', 'STFT', 'color:#550000',
                            'shortLab_B2', 'color: #5500ff;\n' + TRIM_FONT + '\n',
                            'shortTrim_txt_B2', [policy('Minimum', 'Preferred')],
                            'shortLab_B1', 'color:#550000;' + TRIM_FONT,
                            'r_ShortTrim_txt', 'shortTirmLab_B2'), 25, 0))
    rows.append(at(trim_row('horizontalLayout_21', 'r_LongTrim_Btn', 'LTFT', 'color:#008B8B',
                            'longLab_B2', 'color: #ad0000;' + TRIM_FONT + '\n',
                            'longTrim_txt_B2', [],
                            'longLab_B1', 'color:#008B8B;' + TRIM_FONT,
                            'r_LongTrim_txt', 'longTrimLab_B2'), 26, 0))

    values = W('QWidget', 'r_PetrolGasTime_W', layout=grid('gridLayout_3', rows))

    button_style = 'background-color: rgb(240, 240, 240);\nfont: 14pt "Calibri";'
    buttons = grid('gridLayout_67', [
        at(W('QPushButton', 'l_LoadParameter_btn', policy('Expanding', 'Minimum'),
             maxsize(QT_MAX, 35), PANEL_FONT, style(button_style), text('载入设定')), 0, 0),
        at(W('QPushButton', 'l_SaveParameter_btn', policy('Expanding', 'Fixed'),
             maxsize(QT_MAX, 35), font(14, 50), style(button_style), text('保存设定')), 1, 0),
        at(W('QPushButton', 'l_FactoryParameter_btn', policy('Expanding', 'Fixed'),
             maxsize(QT_MAX, 35), font(14, 50),
             style('background-color: rgb(240, 240, 240);font: 14pt "Calibri";'),
             text('出厂设定')), 2, 0),
    ], margins=(0, 0, 0, 0))
    indicators = grid('gridLayout_66', [
        at(W('QToolButton', 'ConnectInfo_dispaly_1', policy('Preferred', 'Minimum'),
             maxsize(60, 60), PANEL_FONT, text('...'), icon(':/images/OBD_NO.png'),
             iconsize(60, 60), autoraise()), 0, 0),
        at(W('mQToolButton', 'ConnectInfo_dispaly', policy('Preferred', 'Minimum'),
             maxsize(60, 60), PANEL_FONT, text('Gas'), icon(':/images/Devdisconnected.png'),
             iconsize(60, 60), enum('toolButtonStyle', 'Qt::ToolButtonFollowStyle'),
             autoraise()), 1, 0),
    ], margins=(0, UNSET, UNSET, UNSET))
    holder = W('QWidget', 'widget', minsize(110, 124), LTR,
               layout=vbox('verticalLayout_28', [
                   group('groupBox', maxsize(110, 124), LTR, style('border:none;'), align(CENTER)),
               ], spacing=0, margins=(2, 2, 2, 2)))

    return W('QWidget', 'RightGUI', policy('Fixed', 'Preferred'), PANEL_FONT,
             layout=grid('gridLayout_7', [
                 at(values, 0, 0),
                 at(grid('gridLayout_65', [
                     at(buttons, 0, 0),
                     at(indicators, 0, 1),
                     at(holder, 0, 2),
                 ], spacing=0, margins=(UNSET, 0, 0, UNSET)), 1, 0),
             ], margins=(3, 3, 5, 5), rowstretch=(9, 0)))


# --------------------------------------------------------------------------
# Vehicle settings page (parameter sub-page 0)
# --------------------------------------------------------------------------

SECTION_RULE = 'border:2px solid #999999;background-color:#bbcae9;'


def heading(name, caption, *props):
    return label(name, caption, maxsize(QT_MAX, 100), align(CENTER), *props)


def row(name, lab, spacer_w, control):
    return hbox(name, [lab, hspacer(spacer_w, 0), control])


def grid_row(name, lab, spacer_w, control):
    return grid(name, [at(lab, 0, 0), at(hspacer(spacer_w, 0), 0, 1), at(control, 0, 2)])


def vehicle_page():
    c320 = minsize(320, 0)
    basic = group('m_BasicSetGroupBox',
                  style(PANEL_SPACED.rstrip('\n') + '\nbackground-color: rgb(255, 255, 127);\n\n'),
                  title(''),
                  layout=grid('gridLayout_4', [
                      at(heading('label', '发动机参数'), 0, 0, 1, 4),
                      at(line('line_6', style(SECTION_RULE)), 1, 0, 1, 4),
                      at(row('horizontalLayout_29', label('label_46', '发动机缸数'), 1,
                             combo('m_ParacylinderTypeC',
                                   ['1缸', '2缸', '3缸', '4缸', '5缸', '6缸', '8缸'], c320)),
                         2, 0, 1, 4),
                      at(row('horizontalLayout_25', label('label_2', '发动机类型'), 1,
                             combo('m_ParaengineTypeC', [], c320)), 3, 0, 1, 4),
                      at(row('horizontalLayout_4', label('label_3', '燃料类型'), 1,
                             combo('m_ParafuleTypeC', ['天然气', '液化气'], c320)), 4, 0, 1, 4),
                      at(row('horizontalLayout_3', label('label_53', '转速信号源'), 1,
                             combo('m_ParainjSpeedNumC', [], c320,
                                   enum('sizeAdjustPolicy', 'QComboBox::AdjustToContents'))),
                         5, 0, 1, 4),
                      at(row('horizontalLayout_2', label('label_10', '转速信号类型'), 1,
                             combo('m_ParaspeedSignalTypeC1', ['弱信号', '强信号'], c320)),
                         6, 0, 1, 4),
                      at(row('horizontalLayout_44',
                             label('jetIdenVot_label', '喷油识别电压', minsize(0, 28),
                                   maxsize(QT_MAX, 25)), 38,
                             dspin('jetIdenVot', 1.0, 11.0, policy('Preferred', 'Fixed'),
                                   minsize(320, 25), step=0.1, decimals=1, value=5.0)),
                         7, 0, 2, 4),
                      at(label('label_Inj_Vot', '喷油嘴电压(V)', minsize(0, 25), maxsize(QT_MAX, 28)),
                         9, 0),
                      at(W('QLineEdit', 'm_Inj_Vot', minsize(100, 0), maxsize(120, QT_MAX), text('')),
                         9, 2),
                      at(W('QPushButton', 'InjVotRecacu_btn', minsize(200, 20), text('设定识别电压')),
                         9, 3),
                      at(row('horizontalLayout_45',
                             label('jetDrvVot_label', '喷油驱动电压', minsize(0, 28),
                                   maxsize(QT_MAX, 25)), 38,
                             dspin('jetDrvVot', 0.0, 10.0, policy('Preferred', 'Fixed'),
                                   minsize(320, 0), step=0.1, decimals=1, value=5.0)),
                         10, 0, 1, 4),
                      at(row('horizontalLayout_50',
                             label('label_74', '燃油喷射方式', maxsize(QT_MAX, 25)), 0,
                             combo('m_ParaInj_Fuel_Sequential_C', ['顺序喷射', '顺序喷射MJ', '分组喷射'],
                                   c320)),
                         11, 0, 1, 4),
                  ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    def lab(name, caption, *props):
        return label(name, caption, minsize(0, 25), maxsize(QT_MAX, 28), *props)

    def sp(name, lo, hi):
        return spin(name, lo, hi, policy('Preferred', 'Fixed'), minsize(320, 25))

    other = group('groupBox1', style(PANEL), title(''),
                  layout=grid('gridLayout_76', [
                      at(heading('label_8', '其他设定'), 0, 0),
                      at(line('line_9', style(SECTION_RULE)), 1, 0),
                      at(row('horizontalLayout_17', lab('label_55', '燃气喷射方式'), 0,
                             combo('m_ParafuelInjectType',
                                   ['顺序喷射', '提前0.5缸', '提前1缸', '提前1.5缸', '提前2缸', 'DYNAMIC'],
                                   c320)), 2, 0),
                      at(row('horizontalLayout_48', lab('jetAngleLab', '喷射延迟角度（°CA)'), 38,
                             dspin('jetAngle', 0, 360, policy('Preferred', 'Fixed'), minsize(320, 25),
                                   step=1, decimals=0, value=0)), 3, 0),
                      at(row('horizontalLayout_43', lab('label_Inj_Siu_Type', '喷油嘴仿真类型'), 38,
                             Widget('QComboBox', 'm_InjSimType', c320,
                                    string('currentText', '标准'),
                                    items=['标准'] + ['仿真类型%d' % i for i in range(1, 9)])), 4, 0),
                      at(grid_row('gridLayout_75', lab('InjCurrSiuTimeLab', '喷油嘴仿真宽度(us)'), 38,
                                  sp('InjSiuCurrWide', 0, 20000)), 5, 0),
                      at(grid_row('gridLayout_56', lab('jetcutTimeLab', '喷油嘴切断宽度(us)'), 38,
                                  sp('jetcutTime', 0, 600)), 6, 0),
                      at(grid_row('gridLayout_57', lab('InjCutdelayTimeLab', '切断延迟(us)'), 38,
                                  sp('InjCutdelayTime', 0, 300)), 7, 0),
                      at(grid_row('gridLayout_31', lab('Filtertime_Soft_Lab', '软件滤波时间(us)'), 38,
                                  sp('Filtertime_Soft', 0, 300)), 8, 0),
                      at(grid_row('gridLayout_26', lab('jetTimeLab', '喷射预充时间(us)'), 38,
                                  sp('jetTime', 0, 3000)), 9, 0),
                      at(grid_row('gridLayout_39', lab('jetTimeLab_4', '最小喷油脉宽(us)'), 38,
                                  sp('jetTime_4', 10, 3000)), 10, 0),
                      at(hbox('horizontalLayout_40', [
                          lab('label_69', '发动机缸序'), hspacer(13, 0),
                          W('QLineEdit', 'm_Cyl_Sequence', minsize(100, 0), maxsize(120, QT_MAX)),
                          W('QPushButton', 'CylinderRecacu_btn', minsize(200, 25), text('重新计算')),
                      ]), 11, 0),
                      at(row('horizontalLayout_19', lab('label_57', '自动启停'), 0,
                             W('QCheckBox', 'm_ParastartStopFlagChkBox', policy('Expanding', 'Fixed'),
                               minsize(208, 0), maxsize(205, 20), text(''))), 12, 0),
                  ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    def crank_lab(name, caption):
        return label(name, caption, minsize(0, 25), maxsize(250, 28))

    def crank_spin(name, lo, hi):
        return spin(name, lo, hi, policy('Preferred', 'Fixed'), minsize(60, 25), maxsize(60, QT_MAX))

    exp_fixed = policy('Expanding', 'Fixed')
    crank = group('groupBox_2', style(PANEL), title(''),
                  layout=grid('gridLayout_14', [
                      at(heading('label_13', '曲轴参数设定'), 0, 0),
                      at(line('line_12', style(SECTION_RULE)), 1, 0),
                      at(row('horizontalLayout_27', lab('label_54', '曲轴信号类型'), 0,
                             combo('m_ParaspeedSignalTypeC', ['磁电双线', '霍尔信号1', '霍尔信号2', '磁电单线'],
                                   exp_fixed, c320)), 2, 0),
                      at(row('horizontalLayout_13', lab('label_66', '曲轴物理齿数'), 0,
                             W('QLineEdit', 'm_ParaquzhouTypePhyCnt', c320)), 3, 0),
                      at(row('horizontalLayout_26', lab('label_68', '曲轴总齿数'), 0,
                             W('QLineEdit', 'm_ParaquzhouTypeCnt', c320)), 4, 0),
                      at(row('horizontalLayout_28', lab('label_12', '提前角介入设置'), 0,
                             combo('m_ParacrankshaftOutput', ['不使用', '转气介入', '启动介入'],
                                   exp_fixed, c320)), 5, 0),
                      at(row('horizontalLayout_30', lab('label_44', '点火提前类型'), 0,
                             combo('m_ParacrankshaftOutputSig', [], exp_fixed, c320)), 6, 0),
                      at(grid('gridLayout_60', [
                          at(crank_lab('CrankTimeLab', '仿真宽度(us)'), 0, 0),
                          at(crank_spin('CrankTime', 10, 100), 0, 1),
                          at(hspacer(13, 0), 0, 2),
                          at(crank_lab('CrankTimeLab_4', '仿真步长'), 0, 3),
                          at(crank_spin('CrankRate', 1, 100), 0, 4),
                      ]), 7, 0),
                      at(grid('gridLayout_64', [
                          at(crank_lab('CrankTimeLab_5', '仿真增加延迟'), 0, 0),
                          at(crank_spin('CrankRateP', 0, 100), 0, 1),
                          at(hspacer(17, 0), 0, 2),
                          at(crank_lab('CrankTimeLab_6', '仿真减少延迟'), 0, 3),
                          at(crank_spin('CrankRateM', 0, 100), 0, 4),
                      ]), 8, 0),
                  ], spacing=1, margins=(11, 1, 9, UNSET)))

    return page('tab_4', grid('gridLayout_61', [
        at(W('QFrame', 'frame_2', enum('frameShape', 'QFrame::NoFrame'),
             enum('frameShadow', 'QFrame::Raised'),
             layout=grid('gridLayout_5', [
                 at(basic, 0, 0),
                 at(hspacer(85, 20), 0, 1),
                 at(other, 1, 0),
                 at(crank, 2, 0),
             ], margins=(UNSET, 0, UNSET, UNSET))), 0, 0),
        at(vspacer(20, 40), 1, 0),
    ]))


# --------------------------------------------------------------------------
# Conversion settings page (parameter sub-page 1)
# --------------------------------------------------------------------------

CONVERSION_RULE = 'border-radius:5px 5px 0 0;border:2px solid #999999;width:300px; height:80px;'
CONVERSION_BOX = ('QGroupBox{border-radius:10px 10px 0 0;border:2px solid #999999;'
                  'background-color:#bbcae9; font: 12pt}')


def conversion_page():
    fixed = policy('Fixed', 'Fixed')
    w200 = [minsize(200, 0), maxsize(200, QT_MAX)]
    w90 = [minsize(90, 0), maxsize(10000, QT_MAX)]

    def box(name, box_style, layout):
        return group(name, minsize(500, 0), style(box_style), title(''), align(CENTER),
                     boolean('flat', True), layout=layout)

    def rule(name):
        return line(name, style(CONVERSION_RULE))

    def c(name, items):
        return combo(name, items, fixed, w200)

    def s(name, lo, hi, **kw):
        return spin(name, lo, hi, fixed, w200, **kw)

    def d(name, lo, hi, **kw):
        return dspin(name, lo, hi, fixed, w200, **kw)

    def wide_row(name, caption_label, control, margins=(0, 0, 0, 0), stretch=(1, 0, 1)):
        return hbox(name, [caption_label, hspacer(800, 0), control], spacing=0, margins=margins,
                    stretch=stretch)

    to_gas = box('m_ConvSetGroupBox', CONVERSION_BOX, vbox('verticalLayout_35', [
        heading('label_4', '转为燃气设置'),
        rule('line_7'),
        wide_row('horizontalLayout_73', label('label_86', '转换方式'),
                 c('m_ParafuelChangeTypeC', ['加速转换', '减速转换'])),
        wide_row('horizontalLayout_86', label('label_99', '转速/rpm'),
                 s('m_ParafuelChangeEngSpeedC', 500, 5000, step=100)),
        wide_row('horizontalLayout_88', label('label_101', '水温/°C'),
                 s('m_ParacoolantTempMinC', 0, 80)),
        wide_row('horizontalLayout_74', label('label_87', '逐缸切换'),
                 s('m_ParafuelChangeCylC', 0, 500)),
        wide_row('horizontalLayout_87', label('label_100', '油转气延迟/s'),
                 s('m_ParafuelChangeDelay', 0, 250)),
    ], spacing=1, margins=(9, 1, 9, UNSET)))

    side = (0, UNSET, 0, UNSET)
    to_petrol = box('m_OthSetGroupBox_2', PANEL, grid('gridLayout_9', [
        at(heading('label_6', '转为燃油设置'), 0, 0),
        at(rule('line_8'), 1, 0),
        at(wide_row('horizontalLayout_75', label('label_88', '最小转速/rpm'),
                    s('m_ParaengSpeedMinC', 0, 1500, step=10), side, None), 2, 0),
        at(wide_row('horizontalLayout_76', label('label_89', '最大转速/rpm'),
                    s('m_ParaengSpeedMaxC', 2500, 10000, step=100), side, None), 3, 0),
        at(wide_row('horizontalLayout_109', label('label_98', '逐缸切换'),
                    s('m_ParafuelChangeCylC_2', 0, 500)), 4, 0),
        at(wide_row('horizontalLayout_78', label('label_91', '最小水温/°C'),
                    s('m_ParafuelChangeCoolantTempC', -40, 20, value=0), side, None), 5, 0),
        at(wide_row('horizontalLayout_77', label('label_90', '最小压力/bar'),
                    d('m_ParagasPressureMinC', 0.0, 1.5, step=0.1, decimals=1), side, None), 6, 0),
        at(wide_row('horizontalLayout_79', label('label_92', '低压延迟/s'),
                    d('m_ParalowPressToOilDelay', 0.0, 5.0, step=0.1, decimals=1), side, None),
           7, 0),
        at(wide_row('horizontalLayout_85', label('label_105', '工作压力/bar', align(LEFT_VCENTER)),
                    d('m_PressureWork_Spin', 0.8, 2.1, step=0.1, decimals=2),
                    side, None), 8, 0),
    ], hspacing=6, vspacing=1, margins=(11, 1, 11, UNSET)))

    first = (1, 0, 0, 0, 0, 0)
    add_petrol = box('m_ConvSetGroupBox_2', CONVERSION_BOX, grid('gridLayout_46', [
        at(heading('label_102', '燃油增加设置'), 0, 0),
        at(rule('line_24'), 1, 0),
        at(wide_row('horizontalLayout_95', label('label_103', '高速运行模式'),
                    c('m_Inj_Add_En', ['燃气', '燃油增加', '燃油'])), 2, 0),
        at(hbox('horizontalLayout_16', [
            W('QCheckBox', 'm_Inj_Add_VSpeed_En', text('使用车速')),
            hspacer(800, 0),
            label('label_165', '当前车速/KMH：', maxsize(300, 35), align(CENTER)),
            label('m_OBD_VehicleSp_S', '---', minsize(38, 21), maxsize(100, 35), align(CENTER)),
        ]), 3, 0),
        at(hbox('horizontalLayout_117', [
            label('label_117', '车速范围'), hspacer(800, 0), label('label_118', '从'),
            spin('m_Inj_Add_VSpeed_Min', 0, 255, fixed, w90, value=0), label('label_119', '到'),
            spin('m_Inj_Add_VSpeed_Max', 0, 255, fixed, w90, value=0),
        ], spacing=0, margins=(0, 0, 0, 0), stretch=first), 4, 0),
        at(hbox('horizontalLayout_110', [
            label('label_104', '转速范围'), hspacer(800, 0), label('label_116', '从'),
            spin('m_Inj_Add_Speed_Min', 0, 9000, fixed, w90, step=100), label('label_113', '到'),
            spin('m_Inj_Add_Speed_Max', 0, 9000, fixed, w90, step=100),
        ], spacing=0, margins=(0, 0, 0, 0), stretch=first), 5, 0),
        at(wide_row('horizontalLayout_112', label('label_109', '燃油增加的喷油时间/ms'),
                    d('m_Inj_Add_Wide_Max', 0.0, 30.0, step=0.1, decimals=1), stretch=(1, 0, 0)),
           6, 0),
        at(wide_row('horizontalLayout_113', label('label_110', '燃油增加量/ms'),
                    d('m_Inj_Add_Wide', 1.0, 30.0, step=0.1, decimals=1), stretch=(1, 0, 0)), 7, 0),
    ], hspacing=6, vspacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    return page('tab_5', grid('gridLayout_52', [
        at(W('QFrame', 'frame_3', enum('frameShape', 'QFrame::StyledPanel'),
             enum('frameShadow', 'QFrame::Raised'),
             layout=grid('gridLayout_71', [
                 at(to_gas, 0, 0),
                 at(to_petrol, 1, 0),
                 at(add_petrol, 2, 0),
                 at(vspacer(20, 100), 3, 0),
             ], margins=(UNSET, 0, UNSET, UNSET))), 0, 0),
        # Holds the page's row at least 758 high.
        at(hspacer(36, 758), 0, 1),
    ]))


# --------------------------------------------------------------------------
# Sensors and actuators page (parameter sub-page 2)
# --------------------------------------------------------------------------

INJECTOR_TYPES = [
    'Zelvar 1 Ohm', 'Zelvar 2 Ohm', 'Zelvar 3 Ohm', 'I-PLUS', 'Matrix', 'Matrix HD', 'Matrix XS15',
    'Matrix XS20', 'Matrix HD 544 2ohm', 'Matrix HS', 'Valtek', 'Valtek 30 3ohm', 'Valtek 30 2ohm',
    'Valtek 34', 'IG1 3ohm', 'IG1 2ohm', 'IG3 2ohm', 'IG3 2.8ohm', 'IG5 3ohm', 'IG5 2ohm', 'Keihin',
    'HANA 1.9ohm', 'HANA 1.3ohm', 'OMVL Fast', 'Dymco 1.7',
]

# layout, its spacing, label, caption, spacer width (None: no spacer),
# control (class, name, settings)
SENSOR_ROWS = [
    ('horizontalLayout_140', 1, 'label_144', '传感器仿真类型', 0,
     ('combo', 'm_ParaoSenserTypeC', ['不连接', '0-1V氧传感器', '0-5V氧传感器', '5-0V氧传感器'])),
    ('horizontalLayout_144', 1, 'label_148', '燃气压力类型', 0,
     ('combo', 'm_ParagaspressSenserTypeC', ['绝对压力', '相对压力'])),
    ('horizontalLayout_138', 1, 'label_142', '燃气压力传感器类型', 0,
     ('combo', 'm_ParapressSenType', ['Zelvar 4  bar', '4.5bar', '6  bar', '不使用'])),
    ('horizontalLayout_147', 1, 'label_151', '歧管压力传感器类型', 0,
     ('combo', 'm_ParagasPressDiffMod',
      ['1.0 bar', '1.5 bar', '2.0 bar', 'Zelvar 2.5 bar', '3.0 bar', '4.0 bar', '仿真信号', 'y=Ax+B'])),
    ('horizontalLayout_134', 1, 'label_138', '水温传感器', 0,
     ('combo', 'm_ParacoolantTempSenserTypeC', ['2K', 'Zelvar 4.7K', '10K', '仿真信号'])),
    ('horizontalLayout_143', 1, 'label_147', '气温传感器', 0,
     ('combo', 'm_ParagasTempSenserTypeC', ['2K', 'Zelvar 4.7K', '10K', '仿真信号'])),
    ('horizontalLayout_133', 1, 'label_137', '燃气报警探头连接', 0,
     ('combo', 'm_ParagasLeakSensorConnetedC', ['不连接', '前置探头', '后直探头', '前置+后置'])),
    ('horizontalLayout_114', 6, 'label_112', '燃气报警延迟（s）', 40,
     ('spin', 'm_ParagasLeakSensorConnetedDalayC', (0, 1000))),
    ('horizontalLayout_52', 1, 'label_60', '电磁阀提前打开', 0,
     ('combo', 'm_ParagasCylinderValveCon', ['否', '是'])),
    ('horizontalLayout_64', 1, 'label_94', '开关类型', 0,
     ('combo', 'm_ParaSwitch_Type_C', ['标准', '类型2', '液晶'])),
    ('horizontalLayout_39', 1, 'label_48', '喷嘴类型', 0,
     ('combo', 'm_PararailTpyeC', INJECTOR_TYPES)),
    ('horizontalLayout_53', 1, 'label_61', '喷阀低温补偿', 0,
     ('combo', 'railInjTpyeC', ['禁止', '弱', '中', '强'])),
    ('horizontalLayout_47', 1, 'label_49', '喷阀加热', 0,
     ('combo', 'm_Pararail_Hot', ['禁止', '-20°C', '-10°C', '0°C', '10°C', '20°C'])),
    ('horizontalLayout_41', 6, 'label_29', '最小喷气脉宽(ms)', (17, 17),
     ('dspin', 'm_ParaInj_Gas_Time_Min_C', (0.0, 5.0, 0.1, 1))),
    ('horizontalLayout_60', 6, 'label_39', '最小喷气脉宽减速(ms)', None,
     ('dspin', 'm_ParaInj_Gas_Time_Min1_C', (0.0, 5.0, 0.1, 1))),
    ('horizontalLayout_61', 6, 'label_40', '最小喷气脉宽切换真空(bar)', None,
     ('dspin', 'm_ParaInj_Gas_Time_Map_C', (0.0, 2.0, 0.01, 2))),
    ('horizontalLayout_148', 1, 'label_45', '最大喷气脉宽(ms)', 240,
     ('spin', 'm_ParaInj_Gas_Time_Max_C', (30, 50))),
    ('horizontalLayout_141', 1, 'label_145', '气量显示传感器', 0,
     ('combo', 'm_ParagasPresMeterTpyeC', ['Zelvar 1050', 'Zelvar 0-90ohm', '非标准', '非标准反向'])),
]

# Their maximum width lies below their minimum width, as the form has it.
NARROW_CONTROLS = {'m_ParaInj_Gas_Time_Min1_C', 'm_ParaInj_Gas_Time_Map_C'}

INJECTORS = [
    ('label_62', 'I1', 'verticalLayout_10', 'm_INJ1_Correct', 'm_Bank1Sel1'),
    ('label_64', 'I2', 'verticalLayout_13', 'm_INJ2_Correct', 'm_Bank1Sel2'),
    ('label_71', 'I3', 'verticalLayout_14', 'm_INJ3_Correct', 'm_Bank1Sel3'),
    ('label_73', 'I4', 'verticalLayout_22', 'm_INJ4_Correct', 'm_Bank1Sel4'),
    ('label_76', 'I5', 'verticalLayout_23', 'm_INJ5_Correct', 'm_Bank1Sel5'),
    ('label_80', 'I6', 'verticalLayout_24', 'm_INJ6_Correct', 'm_Bank1Sel6'),
    ('label_82', 'I7', 'verticalLayout_29', 'm_INJ7_Correct', 'm_Bank1Sel7'),
    ('label_84', 'I8', 'verticalLayout_30', 'm_INJ8_Correct', 'm_Bank1Sel8'),
]

# These two show their value in another font; the form passes the style
# sheet through the translation.
TIMES_STYLE = 'font: 12pt "Times New Roman";'
TIMES_CORRECTIONS = {'m_INJ4_Correct', 'm_INJ7_Correct'}


def sensors_page():
    def row_control(control):
        kind, name, data = control
        sizes = [minsize(300, 0), maxsize(200 if name in NARROW_CONTROLS else 350, QT_MAX)]
        if kind == 'combo':
            return combo(name, data, sizes)
        if kind == 'spin':
            lo, hi = data
            extra = [policy('Preferred', 'Fixed')] if name == 'm_ParaInj_Gas_Time_Max_C' else []
            return spin(name, lo, hi, sizes, extra)
        lo, hi, step, decimals = data
        return dspin(name, lo, hi, sizes, step=step, decimals=decimals)

    rows = [at(label('label_9', '传感器执行器设置 ', maxsize(QT_MAX, 100), align(CENTER)), 0, 0),
            at(line('line_10', style(LINE)), 1, 0)]
    for i, (layout, spacing, lab, caption, spacer, control) in enumerate(SENSOR_ROWS):
        items = [label(lab, caption, maxsize(QT_MAX, 28))]
        if spacer is not None:
            w, h = spacer if isinstance(spacer, tuple) else (spacer, 0)
            items.append(hspacer(w, h))
        items.append(row_control(control))
        rows.append(at(hbox(layout, items, spacing=spacing), 2 + i, 0))
    sensors = group('m_SensorSetGroupBox', minsize(500, 0), maxsize(600, 1920), FORM_FONT,
                    title(''), align(CENTER), boolean('flat', True),
                    layout=grid('gridLayout_13', rows, spacing=1, margins=(UNSET, 1, UNSET, 1)))

    def level_label(name, caption):
        return label(name, caption, minsize(85, 21), maxsize(QT_MAX, 30), FORM_FONT,
                     align(LEFT_VCENTER))

    def level(name, maximum):
        extra = [minsize(50, 26), maxsize(100, QT_MAX), policy('Fixed', 'Fixed')] \
            if maximum is None else [minsize(85, 26), maxsize(*maximum)]
        return dspin(name, 0.0, 5.0, FORM_FONT, extra, step=0.1, decimals=1)

    gas_level = group('m_GasInfo_W', minsize(500, 0), maxsize(600, QT_MAX), style(PANEL),
                      layout=grid('gridLayout_58', [
                          at(vbox('verticalLayout_2', [level_label('label_152', 'LEV1'),
                                                       level('m_ParagasPresMeterLev1C', None)]), 0, 0),
                          at(hspacer(40, 20), 0, 1),
                          at(vbox('verticalLayout_19', [level_label('label_156', 'LEV2'),
                                                        level('m_ParagasPresMeterLev2C', (50, QT_MAX))]),
                             0, 2),
                          at(hspacer(40, 20), 0, 3),
                          at(vbox('verticalLayout_20', [level_label('label_157', 'LEV3'),
                                                        level('m_ParagasPresMeterLev3C', (50, QT_MAX))]),
                             0, 4),
                          at(hspacer(40, 20), 0, 5),
                          at(vbox('verticalLayout_21', [level_label('label_158', 'LEV4'),
                                                        level('m_ParagasPresMeterLev4C', (50, 35))]),
                             0, 6),
                          at(hspacer(40, 20), 0, 7),
                          at(vbox('verticalLayout_6', [
                              hbox('horizontalLayout_5', [
                                  label('label_153', '当前气量：', maxsize(300, 35), FORM_FONT,
                                        align(CENTER)),
                                  label('m_ParaaDInputPresMeteru16', '---', minsize(38, 21),
                                        maxsize(100, 35), FORM_FONT, align(CENTER)),
                              ]),
                              hbox('horizontalLayout_14', [
                                  hspacer(40, 20),
                                  W('QPushButton', 'm_gasbtnAccept', minsize(100, 0),
                                    maxsize(100, QT_MAX), FORM_FONT, text('确定')),
                              ]),
                          ]), 0, 8),
                      ], margins=(UNSET, 1, UNSET, UNSET)))

    injector_items = [vbox('verticalLayout_11', [
        label('label_97', '修正(%)', maxsize(100, QT_MAX)),
        label('label_95', 'Bank选择', maxsize(300, QT_MAX)),
    ])]
    for lab, caption, column, correction, bank in INJECTORS:
        injector_items.append(label(lab, caption, policy('Maximum', 'Maximum'), minsize(0, 46),
                                    maxsize(QT_MAX, 46), RTL, align('Qt::AlignRight|Qt::AlignTrailing|Qt::AlignTop')))
        injector_items.append(vbox(column, [
            spin(correction, -50, 100, minsize(0, 26), maxsize(QT_MAX, 26),
                 style_tr(TIMES_STYLE) if correction in TIMES_CORRECTIONS else None),
            W('QToolButton', bank, maxsize(QT_MAX, 23), FORM_FONT, text(''), autoraise(),
              RTL if bank == 'm_Bank1Sel1' else None),
        ]))
    injectors = group('groupBox_9', minsize(500, 0), maxsize(600, QT_MAX), style(PANEL), title(''),
                      align(CENTER),
                      layout=grid('gridLayout_77', [
                          at(hbox('horizontalLayout_128', [
                              hspacer(40, 20),
                              label('label_43', '喷阀设定', maxsize(QT_MAX, 30), align(CENTER)),
                              hspacer(40, 20),
                          ]), 0, 0),
                          at(line('line_21', style(LINE)), 1, 0),
                          at(hbox('horizontalLayout_59', injector_items, spacing=0), 2, 0),
                      ], hspacing=6, vspacing=1, margins=(UNSET, 0, UNSET, UNSET)))

    def sign_button(name, picture):
        return W('QToolButton', name, minsize(50, 50), maxsize(50, 50), text(''), icon(picture),
                 iconsize(50, 50), autoraise())

    o2 = group('m_O2emul_Group', maxsize(600, QT_MAX), style(PANEL),
               layout=grid('gridLayout_62', [
                   at(hbox('horizontalLayout_38', [
                       vbox('verticalLayout_12', [
                           W('QCheckBox', 'm_O2Sensor_Discon', FORM_FONT, text('断开氧传感器')),
                       ], spacing=0),
                       vbox('verticalLayout_3', [
                           W('QCheckBox', 'm_O2emul_Enable', FORM_FONT, text('氧仿真使能')),
                       ]),
                   ]), 0, 0),
                   at(hbox('horizontalLayout_37', [
                       label('label_154', '低频', FORM_FONT, align(CENTER)),
                       sign_button('m_O2emul_ValuetoS', ':/images/Minussign.png'),
                       W('QSlider', 'm_O2emul_Value', policy('Expanding', 'Preferred'),
                         maxsize(QT_MAX, 35), tooltip('0'), number('minimum', 0),
                         number('maximum', 600), number('value', 100),
                         enum('orientation', 'Qt::Horizontal'),
                         enum('tickPosition', 'QSlider::TicksBelow')),
                       sign_button('m_O2emul_ValuetoB', ':/images/plus.png'),
                       label('label_155', '高频', FORM_FONT, align(CENTER)),
                   ]), 1, 0),
               ], hspacing=6, vspacing=1, margins=(UNSET, 0, UNSET, UNSET)))

    coefficient = [minsize(50, 26), maxsize(100, QT_MAX), policy('Fixed', 'Fixed'), FORM_FONT]

    def pulse_label(name, caption):
        return label(name, caption, minsize(85, 21), maxsize(QT_MAX, 30), FORM_FONT,
                     align(LEFT_VCENTER))

    def pair_box(name, max_h, grid_name, row_name, items):
        return group(name, maxsize(600, max_h), style(PANEL),
                     layout=grid(grid_name, [at(hbox(row_name, items, spacing=1), 0, 0)]))

    coefficients = pair_box('m_GasInfo_W_4', 100, 'gridLayout_45', 'horizontalLayout_56', [
        label('label_24', '系数A'),
        dspin('m_Coefficient_A_C', 0.0, 10.0, coefficient, step=0.01, decimals=2),
        hspacer(40, 0),
        label('label_28', '系数B'),
        dspin('m_Coefficient_B_C', -1.0, 1.0, coefficient, step=0.01, decimals=2),
    ])
    pulses = pair_box('m_GasInfo_W_2', 100, 'gridLayout_47', 'horizontalLayout_54', [
        pulse_label('label_163', '最大喷射脉宽(ms)'),
        dspin('m_Inj_Plus_Wide_Max_C', None, None, coefficient, step=0.1, decimals=1),
        hspacer(40, 0),
        pulse_label('label_160', ' 最小喷射脉宽(ms)'),
        dspin('m_Inj_Plus_Wide_Min_C', None, None, coefficient, step=0.1, decimals=1),
    ])
    rail = pair_box('m_GasInfo_W_3', QT_MAX, 'gridLayout_40', 'horizontalLayout_55', [
        pulse_label('label_161', ' 最小油轨压力(V)'),
        dspin('m_Inj_Rail_Press_Min', 0.0, 5.0, coefficient, step=0.1, decimals=1),
        hspacer(40, 0),
        pulse_label('label_164', '最大油轨压力(V)'),
        dspin('m_Inj_Rail_Press_Max', 0.0, 5.0, coefficient, step=0.1, decimals=1),
    ])

    return page('tab_6', grid('gridLayout_70', [
        at(W('QFrame', 'frame_4', maxsize(QT_MAX, 1024), style(PANEL),
             enum('frameShape', 'QFrame::NoFrame'), enum('frameShadow', 'QFrame::Raised'),
             layout=grid('gridLayout_51', [
                 at(sensors, 0, 0),
                 at(hspacer(40, 20), 0, 1),
                 at(gas_level, 1, 0),
                 at(injectors, 2, 0),
                 at(hspacer(40, 20), 2, 1),
                 at(o2, 3, 0),
                 at(coefficients, 4, 0),
                 at(pulses, 5, 0),
                 at(rail, 6, 0),
             ], margins=(UNSET, 0, UNSET, UNSET))), 0, 0),
        at(vspacer(620, 75), 2, 0),
    ]))


# --------------------------------------------------------------------------
# Advanced settings page (parameter sub-page 3)
# --------------------------------------------------------------------------

def advanced_page():
    def orange_box(name, layout):
        return group(name, minsize(500, 0), FORM_FONT,
                     style(PANEL + '\ncolor: rgb(255, 170, 0);'), title(''), align(CENTER),
                     boolean('flat', True), layout=layout)

    def plain_box(name, layout):
        return group(name, minsize(500, 0), style(PANEL), title(''), layout=layout)

    def sep(name):
        return line(name, style(LINE))

    def sign_button(name, picture):
        return W('QToolButton', name, minsize(30, 30), maxsize(30, 30), text(''), icon(picture),
                 iconsize(30, 30), autoraise())

    narrow = [minsize(50, 0), maxsize(100, QT_MAX)]
    check30 = [maxsize(30, QT_MAX), FORM_FONT, text('')]

    extra = orange_box('m_OthSetGroupBox', vbox('verticalLayout_33', [
        heading('label_11', '额外喷射设定'),
        sep('line_11'),
        hbox('horizontalLayout_123', [
            label('label_23', '额外喷射过滤', LTR), hspacer(40, 0),
            W('QCheckBox', 'm_ParainjFuelMuliEnC', FORM_FONT, text('')),
        ]),
        hbox('horizontalLayout_124', [
            label('label_19', '额外喷射修正'), hspacer(40, 0),
            W('QCheckBox', 'm_ParainjFuelMuliModfyEnC', maxsize(300, QT_MAX), FORM_FONT, text('')),
        ]),
        hbox('horizontalLayout_125', [
            label('label_42', '额外喷射识别时间/ms'), hspacer(40, 0),
            dspin('m_ParainjFuelMuliWideC', 0.0, 3.0, minsize(100, 0), maxsize(100, QT_MAX),
                  step=0.1, decimals=1),
        ]),
        hbox('horizontalLayout_23', [
            sign_button('m_ParainjMuliRitioCMi', ':/images/Minussign.png'),
            vbox('verticalLayout_5', [
                W('QSlider', 'm_ParainjMuliRitioC', boolean('enabled', False), number('minimum', 0),
                  number('maximum', 180), number('singleStep', 10), boolean('tracking', False),
                  enum('orientation', 'Qt::Horizontal'), enum('tickPosition', 'QSlider::TicksAbove')),
                label('m_txt_0', '', align(CENTER)),
            ], spacing=0),
            sign_button('m_ParainjMuliRitioCMa', ':/images/plus.png'),
        ]),
    ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    enrich = orange_box('m_OthSetGroupBox_3', vbox('verticalLayout_8', [
        heading('label_52', '加速加浓'),
        sep('line_22'),
        hbox('horizontalLayout_126', [
            label('label_58', '使能'),
            W('QCheckBox', 'm_ACC_Fuel_Rich_En', check30),
            hspacer(276, 20),
            label('label_85', '识别时间/ms'),
            dspin('m_ACC_Fuel_Rich_Time', 1.0, 20.0, narrow, step=0.1, decimals=1),
            label('label_83', '强度'),
            dspin('m_ACC_Fuel_Rich_Ct', 1, 50, narrow, step=1, decimals=0),
        ]),
        hbox('horizontalLayout_36', [
            sign_button('m_Inj_Plus_Filter_I', ':/images/Minussign.png'),
            W('QSlider', 'm_Inj_Plus_Filter_C', boolean('enabled', False), number('minimum', 50),
              number('maximum', 200), enum('orientation', 'Qt::Horizontal'),
              enum('tickPosition', 'QSlider::TicksAbove')),
            sign_button('m_Inj_Plus_Filter_A', ':/images/plus.png'),
        ], spacing=0),
    ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    decel = orange_box('m_OthSetGroupBox_5', grid('gridLayout_78', [
        at(heading('label_126', '减速转油'), 0, 0),
        at(sep('line_25'), 1, 0),
        at(hbox('horizontalLayout_130', [
            label('label_127', '使能'),
            W('QCheckBox', 'm_Dece_ChangePetrol_En', check30),
            hspacer(276, 20),
            label('label_128', '识别真空/bar'),
            dspin('m_Dece_Change_Map', 0.0, 2.0, narrow, step=0.01, decimals=2),
            label('label_129', '转速范围'),
            dspin('m_Dece_Change_Rpm_Min', 0, 6000, narrow, step=1, decimals=0),
            dspin('m_Dece_Change_Rpm_Max', 0, 6000, narrow, step=1, decimals=0),
        ]), 2, 0),
    ], hspacing=6, vspacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    exp_fixed = policy('Expanding', 'Fixed')
    fixed = policy('Fixed', 'Fixed')
    # Built in this order (also the focus order), not in the order of the cells.
    others = plain_box('groupBox_8', grid('gridLayout_16', [
        at(sep('line_19'), 1, 0, 1, 3),
        at(hbox('horizontalLayout_20', [
            W('QCheckBox', 'm_ParahotGasStartFlagChkBox', exp_fixed, text('热态气启动')),
            spin('m_Eng_hotstart_temp', 0, 100),
            label('label_115', '°C'),
            hspacer(10000, 20),
            W('QCheckBox', 'm_ParagasCylinderValveConCChkBox', exp_fixed, text('加气自识别')),
        ]), 2, 0, 1, 3),
        at(W('QCheckBox', 'm_4Cyl8Inj_En_Box', fixed, text('双喷嘴')), 4, 2),
        at(heading('label_30', '其他设定'), 0, 0, 1, 3),
        at(W('QCheckBox', 'm_Petrol_Gas_Fix_En_Box', fixed, text('补油功能')), 4, 0),
        at(W('QCheckBox', 'm_ECU_PowerOff_C_Box', exp_fixed, text('系统不掉电')), 3, 0),
        at(W('QCheckBox', 'm_Force_Gas_Box', exp_fixed, text('强制气启动')), 3, 2),
        at(hspacer(100000, 0), 4, 1),
    ], hspacing=6, vspacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    def counter(name):
        return label(name, 'n.a.', maxsize(150, QT_MAX), FORM_FONT, align(CENTER))

    service = plain_box('groupBox_5', vbox('verticalLayout_4', [
        heading('label_15', '服务设定'),
        sep('line_17'),
        hbox('horizontalLayout_33', [label('label_65', '燃气运行时间（h:m:s）'), hspacer(40, 20),
                                     counter('m_GasRunTime_Txt')]),
        hbox('horizontalLayout_34', [label('label_67', '燃油运行时间（h:m:s）'), hspacer(40, 20),
                                     counter('m_OilRunTime_Txt')]),
        hbox('horizontalLayout_62', [W('QToolButton', 'ClearRuntime_Button', text('清除'))]),
        hbox('horizontalLayout_32', [
            label('label_17', '服务设置'), hspacer(147, 20),
            combo('serverSet', ['不设定', '300h', '500h', '800h', '1000h', '2000h', '5000h', '8000h'],
                  minsize(150, 0)),
        ]),
        hbox('horizontalLayout_49', [
            label('Service_time_current', '服务剩余时间/h'), hspacer(0, 0),
            counter('m_ServiceTime_Remaining'),
            W('QToolButton', 'ClearServicetimeBtn', text('重置')),
        ]),
        hbox('horizontalLayout_35', [label('label_18', '序列号'), hspacer(40, 20),
                                     label('serialNumber', '--', align(CENTER))]),
        hbox('horizontalLayout_31', [
            label('serialNumLab', '序列号写入'), hspacer(0, 0),
            W('QLineEdit', 'serialNumEdit', minsize(121, 0), maxsize(121, QT_MAX)),
            W('QToolButton', 'serialNumBtn', text('W')),
        ]),
    ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    return page('tab_7', grid('gridLayout_63', [
        at(W('QFrame', 'frame', enum('frameShape', 'QFrame::StyledPanel'),
             enum('frameShadow', 'QFrame::Raised'),
             layout=grid('gridLayout_53', [
                 at(extra, 0, 0),
                 at(enrich, 1, 0),
                 at(decel, 2, 0),
                 at(others, 3, 0),
                 at(service, 4, 0),
             ], margins=(UNSET, 0, UNSET, UNSET))), 0, 0),
        at(vspacer(20, 50), 1, 0),
        at(hspacer(19, 20), 0, 1),
    ]))


# --------------------------------------------------------------------------
# OBD settings and vehicle information pages (parameter sub-pages 4 and 5)
# --------------------------------------------------------------------------

FAULT_TABLE_STYLE = ('border-bottom-width: 0.5px;border-style: outset;'
                     'border-color: rgb(229,229,229);')


def fault_table(name, rows, columns, cells, header):
    """A read-only fault table: whole rows selected, no grid, the last column
    stretched and the row numbers hidden."""
    return W('QTableWidget', name, style(FAULT_TABLE_STYLE),
             qset('editTriggers', 'QAbstractItemView::NoEditTriggers'),
             enum('selectionBehavior', 'QAbstractItemView::SelectRows'),
             boolean('showGrid', False),
             rows=rows, columns=columns, cells=cells,
             attributes=[attr_bool('horizontalHeaderCascadingSectionResizes', True)] + header
             + [attr_bool('horizontalHeaderStretchLastSection', True),
                attr_bool('verticalHeaderVisible', False)])


def obd_page():
    trims = group('groupBox_3', minsize(500, 0), style(PANEL), title(''),
                  layout=grid('gridLayout_74', [
                      at(label('label_25', '参数', align(CENTER)), 0, 0),
                      # The separator and the first value share cell (1, 2).
                      at(grid('gridLayout_6', [
                          at(line('line_15'), 0, 0, 2, 3),
                          at(label('r_ShortTrim_txt_1', 'n.a.', maxsize(150, QT_MAX)), 1, 2, 2, 1),
                          at(W('QToolButton', 'r_ShortTrim_Btn_1', text('短期修正 B1'), autoraise()), 2, 0),
                          at(hspacer(37, 0), 2, 1),
                          at(W('QToolButton', 'r_LongTrim_Btn_1', text('长期修正 B1'), autoraise()), 3, 0),
                          at(label('r_LongTrim_txt_1', 'n.a.', maxsize(150, QT_MAX)), 3, 2),
                          at(W('QToolButton', 'r_ShortTrim_Btn_2', text('短期修正 B2'), autoraise()), 4, 0),
                          at(label('r_ShortTrim_txt_2', 'n.a.', maxsize(150, QT_MAX)), 4, 2),
                          at(W('QToolButton', 'r_LongTrim_Btn_2', text('长期修正 B2'), autoraise()), 5, 0),
                          at(label('r_LongTrim_txt_2', 'n.a.', maxsize(150, QT_MAX)), 5, 2),
                          at(W('QToolButton', 'r_OBD_MAP_S', text('OBD.MAP(bar)'), autoraise()), 6, 0),
                          at(label('r_OBD_MAP_S_txt', 'n.a.', maxsize(150, QT_MAX)), 6, 2),
                      ], spacing=1), 1, 0),
                  ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))

    w330 = minsize(330, 0)
    w100 = [minsize(100, 0), maxsize(100, QT_MAX)]

    def obd_row(name, lab, spacer_w, control):
        return hbox(name, [lab, hspacer(spacer_w, 0), control])

    link = group('m_OilDisGroupBox', policy('Expanding', 'Preferred'), maxsize(QT_MAX, 1677215),
                 style('QGroupBox{border-radius:8px 8px 0 0;border:2px solid #999999;'
                       'background-color:#bbcae9;}'), title(''),
                 layout=grid('gridLayout_35', [
                     at(label('label_5', 'OBD燃油系统诊断', align(CENTER)), 0, 0, 1, 2),
                     at(line('line_14', style(LINE)), 1, 0, 1, 2),
                     at(obd_row('horizontalLayout', label('label_26', 'OBD故障诊断'), 248,
                                combo('m_OBDFailDiagnosisEN_Com', ['禁止', 'AUTO', 'CAN BUS2', 'K-Line'],
                                      w330)), 2, 0, 1, 2),
                     at(obd_row('horizontalLayout_15', label('label_75', '自动清除故障'), 248,
                                combo('m_OBDAutoClearEn_Box', ['禁止', '故障自动清除', '强制清除', '强制实时清除'],
                                      w330, enum('sizeAdjustPolicy', 'QComboBox::AdjustToContents'))),
                        3, 0, 1, 2),
                     at(obd_row('horizontalLayout_111',
                                label('label_77', '清除指令类型', maxsize(QT_MAX, 28)), 40,
                                combo('m_OBDAutoClearType_Box', ['标准', '类型1', '类型2', '类型3'], w330)),
                        4, 0, 1, 2),
                     at(obd_row('horizontalLayout_115', label('label_27', '读取燃油故障'), 248,
                                combo('m_OBDFaultGetEN_Com', ['禁止', '使能'], w330,
                                      number('currentIndex', 1))), 5, 0, 1, 2),
                     at(obd_row('horizontalLayout_118', label('label_59', '数据流类型'), 307,
                                combo('m_OBDO2read_Con', ['标准', 'MAP', '氧传感器电压', '氧传感器电流', '转速', '禁止'],
                                      w330, number('currentIndex', 0))), 6, 0, 1, 2),
                     at(obd_row('horizontalLayout_119',
                                label('label_78', 'OBD自适应', maxsize(QT_MAX, 28)), 40,
                                combo('m_OBDAutoAdaptiveEn_Box', ['禁止', '使能'], w330)), 7, 0, 1, 2),
                     at(obd_row('horizontalLayout_120',
                                label('label_93', '介入设置', maxsize(QT_MAX, 28)), 40,
                                combo('m_OBDEnabletime_Box', ['上电介入', '转气介入'], w330)), 8, 0, 1, 2),
                     at(obd_row('horizontalLayout_121', label('label_96', 'OBD间隔时间（ms）'), 800,
                                spin('m_OBD_Speed_C', 10, 250, w330, step=10, value=100)), 9, 0, 1, 2),
                     at(hbox('horizontalLayout_122', [
                         label('label_79', '修正下限（%）'),
                         dspin('m_ParaOBD_Adaptive_Min_C', -25, 0, w100, decimals=0),
                         hspacer(800, 0),
                         label('label_81', '修正上限（%）'),
                         dspin('m_ParaOBD_Adaptive_Max_C', 0, 25, w100, decimals=0),
                     ]), 10, 0, 1, 2),
                     at(hbox('horizontalLayout_129', [
                         label('label_123', '修正转速(RPM)'),
                         dspin('m_ParaOBD_Adaptive_Speed_C', 0, 8000, w100, LTR, decimals=0),
                         hspacer(800, 0),
                         label('label_121', '最大修正量（%）'),
                         dspin('m_ParaOBD_Adaptive_MaxMin_C', 0, 30, w100, decimals=0),
                     ]), 11, 0, 1, 2),
                     at(label('label_125', '修正延迟(S)'), 12, 0),
                     at(dspin('m_ParaOBD_Adaptive_Ct_C', 0, 8000, w100, step=0.1, decimals=1), 12, 1),
                 ], spacing=1, margins=(UNSET, 1, UNSET, 4)))

    def sign_button(name, picture):
        return W('QToolButton', name, minsize(30, 30), maxsize(30, 30), text(''), icon(picture),
                 iconsize(50, 50), autoraise())

    def code_edit(name):
        return W('QLineEdit', name, minsize(80, 0), maxsize(120, QT_MAX))

    extra = group('m_OthSetGroupBox_4', minsize(500, 0),
                  style(PANEL + '\ncolor: rgb(255, 170, 0);'), title(''), align(CENTER),
                  boolean('flat', True),
                  layout=grid('gridLayout_18', [
                      at(label('label_70', 'OBD额外设定', align(CENTER)), 0, 0, 1, 6),
                      at(line('line_23', style(LINE)), 1, 0, 1, 6),
                      at(hbox('horizontalLayout_46', [
                          sign_button('m_OBD_Clear_Speed_I', ':/images/Minussign.png'),
                          W('QSlider', 'm_OBD_Clear_Speed', number('minimum', 5), number('maximum', 250),
                            number('pageStep', 10), enum('orientation', 'Qt::Horizontal'),
                            enum('tickPosition', 'QSlider::TicksAbove')),
                          sign_button('m_OBD_Clear_Speed_A', ':/images/plus.png'),
                      ], spacing=0), 2, 0, 1, 6),
                      at(label('label_63', '清除故障码1：P'), 3, 0),
                      at(code_edit('DTC_AutoCleared_Code_1'), 3, 1),
                      at(W('QToolButton', 'DCTBtn_1', text('写入')), 3, 2),
                      at(label('label_72', '清除故障码2：P'), 3, 3),
                      at(code_edit('DTC_AutoCleared_Code_2'), 3, 4),
                      at(W('QToolButton', 'DCTBtn_2', text('写入')), 3, 5),
                  ], spacing=0, margins=(UNSET, 1, UNSET, 4)))

    faults = group('groupBox_4', minsize(600, 270), maxsize(QT_MAX, 800), style(PANEL), title(''),
                   layout=grid('gridLayout_24', [
                       at(label('label_7', '故障码信息', align(CENTER)), 0, 0),
                       at(W('QPushButton', 'm_OilDiaClear_Btn', maxsize(100, 30), LTR, text('清除')), 0, 1),
                       at(line('line_16'), 1, 0, 1, 2),
                       at(fault_table('m_OilDiagnosis_Tab', 10, [None, None], [],
                                      [attr_number('horizontalHeaderMinimumSectionSize', 400),
                                       attr_number('horizontalHeaderDefaultSectionSize', 400)]),
                          2, 0, 1, 2),
                   ], spacing=1, margins=(UNSET, 1, UNSET, 4)))

    return page('tab_8', grid('gridLayout_54', [
        at(W('QWidget', 'widget1', layout=grid('gridLayout_22', [
            at(trims, 0, 0),
            at(link, 1, 0),
            at(extra, 2, 0),
            at(faults, 3, 0),
        ], spacing=6, margins=(UNSET, 0, UNSET, UNSET))), 0, 0),
        at(hspacer(22, 20), 0, 1),
        at(vspacer(20, 300), 1, 0),
    ], spacing=6))


def vehicle_info_page():
    return page('tab_9', vbox('verticalLayout_9', [
        W('QWidget', 'carInfoBox', layout=vbox('verticalLayout', [
            # Smaller than the form's own minimum of 500 x 300.
            W('CarInfoForm', 'carInfo', minsize(500, 200)),
            vspacer(20, 2000),
        ], spacing=0, margins=(9, 0, 9, 0))),
    ], spacing=6, margins=(9, 9, 0, UNSET)))


# --------------------------------------------------------------------------
# Automatic calibration page (main page 1)
# --------------------------------------------------------------------------

def calibration_page():
    w200 = [policy('Fixed', 'Fixed'), minsize(200, 0), maxsize(200, QT_MAX)]
    left = [align(LEFT_VCENTER), LTR]
    box = group('m_StopCalGroupBox', minsize(500, 0), style(PANEL), title(''),
                layout=grid('gridLayout_27', [
                    at(label('label_16', '怠速自动标定', align(CENTER), maxsize(QT_MAX, 1000)), 1, 0, 1, 3),
                    at(line('line_13', style(LINE)), 2, 0, 1, 3),
                    at(grid('gridLayout_12', [
                        at(W('QSlider', 'm_autoDialvalue', policy('Expanding', 'Preferred'),
                             maxsize(QT_MAX, 35), number('minimum', 50), number('maximum', 150),
                             number('value', 100), enum('orientation', 'Qt::Horizontal')), 0, 0, 1, 3),
                        # The scale picture behind the slider's range.
                        at(W('QWidget', 'r_CoolTmp_W_5', minsize(0, 60), maxsize(1960, QT_MAX),
                             style('\nborder-image: url(:/images/autocalishow.png);')), 1, 0, 1, 3),
                        at(label('label_20', '太小', align(CENTER)), 2, 0),
                        at(label('label_21', '合适', align(CENTER)), 2, 1),
                        at(label('label_41', '太大', align(CENTER)), 2, 2),
                    ], hspacing=0, vspacing=6), 4, 0, 1, 3),
                    at(W('QCheckBox', 'm_autoCalSpeedTypeC', text('加速标定')), 5, 0, 1, 2),
                    at(W('QCheckBox', 'm_autoCalChangeTypeC', text('全部喷嘴一起工作')), 6, 0, 1, 2),
                    at(W('QPushButton', 'm_autoStartStop', maxsize(120, QT_MAX), text('开始')), 6, 2),
                    at(label('label_133', '怠速标定进度', *left), 7, 0),
                    at(W('QProgressBar', 'm_autoProgress', policy('Expanding', 'Preferred'),
                         number('maximum', 200), number('value', 0)), 7, 1, 1, 2),
                    at(line('line_27', style(LINE)), 8, 0, 1, 3),
                    at(label('label_122', '行驶自动标定', align(CENTER), maxsize(QT_MAX, 1000)), 9, 0, 1, 3),
                    at(line('line_26', style(LINE)), 10, 0, 1, 3),
                    at(W('QCheckBox', 'm_Runautocali_C', text('使能行驶自动标定')), 11, 0),
                    at(label('label_47', '行驶标定风格', *left), 12, 0, 1, 2),
                    at(combo('m_AutoCalistyleTypeC', ['标准', '偏稀', '较稀'], w200), 12, 2),
                    at(label('label_132', '行驶标定范围', *left), 13, 0),
                    at(combo('m_AutoCaliStrongTypeC', ['±25', '±30', '±35', '±40', '±45', '±50'], w200),
                       13, 2),
                ], spacing=1, margins=(UNSET, 1, UNSET, 9)))
    return page('page', grid('gridLayout_11', [
        at(box, 0, 0),
        at(hspacer(48, 20), 0, 1),
        at(vspacer(20, 10000), 1, 0),
    ], spacing=6))


# --------------------------------------------------------------------------
# Correction-curve page (main page 2)
# --------------------------------------------------------------------------

def curve_table(name, section=50, cascading=False, elide=False, row_min=None):
    attributes = [attr_bool('horizontalHeaderVisible', False)]
    if cascading:
        attributes.append(attr_bool('horizontalHeaderCascadingSectionResizes', True))
    attributes.append(attr_number('horizontalHeaderDefaultSectionSize', section))
    if row_min is not None:
        attributes.append(attr_number('verticalHeaderMinimumSectionSize', row_min))
    return W('QTblWidget', name,
             enum('textElideMode', 'Qt::ElideMiddle') if elide else None,
             rows=2, columns=[None] * 12,
             cells=[(r, c, '0') for r in range(2) for c in range(12)], attributes=attributes)


def correction_page(page_name, page_grid, chart, panel, panel_grid, cells, stretch=True):
    return page(page_name, grid(page_grid, [
        # Left empty: the main window puts the page's chart view here.
        at(vbox(chart, [], spacing=0), 0, 0),
        at(group(panel, policy('Preferred', 'Minimum'), maxsize(QT_MAX, 150), style(PANEL_SPACED),
                 title(''), layout=grid(panel_grid, cells, spacing=6)), 1, 0),
    ], spacing=6, rowstretch=(8, 2) if stretch else None))


def radio(name):
    return W('QRadioButton', name, text('手动' if 'Manul' in name else '关闭'))


def reset_button(name, narrow=True):
    return W('QPushButton', name, maxsize(100, QT_MAX) if narrow else None, text('默认'))


def curves_page():
    pages = [
        correction_page('tab_14', 'gridLayout_41', 'chartViewLayout_1', 'groupBox_6', 'gridLayout_30', [
            at(radio('m_SpeedCrecManul_Btn'), 0, 0),
            at(radio('m_SpeedCrecClose_Btn'), 0, 1),
            at(hspacer(10, 20), 0, 2),
            at(label('label_106', '全段比例'), 0, 3),
            at(dspin('m_ParainjGasTotalGain1C', 0, 500, policy('Preferred', 'Preferred'), step=1,
                     decimals=0, value=0), 0, 4),
            at(reset_button('m_SpeedCrecRst_Btn'), 0, 5),
            at(curve_table('m_SpeedCrec_Tab', elide=True), 1, 0, 1, 6),
        ]),
        correction_page('tab_15', 'gridLayout_42', 'chartViewLayout_2', 'groupBox_7', 'gridLayout_21', [
            at(radio('m_PulseCrecManul_Btn'), 0, 0),
            at(radio('m_PulseCrecClose_Btn'), 0, 1),
            at(hspacer(40, 20), 0, 2),
            at(label('label_107', '全段偏移(ms）'), 0, 3),
            at(dspin('m_ParaInj_Compensation_Time_C', 0, 500, policy('Preferred', 'Preferred'),
                     step=0.1, decimals=1, value=0), 0, 4),
            at(reset_button('m_PulseCrecRst_Btn'), 0, 5),
            at(curve_table('m_PulseCrec_Tab'), 1, 0, 1, 6),
        ]),
        correction_page('tab_16', 'gridLayout_43', 'chartViewLayout_3', 'm_PTModGroupBox', 'gridLayout_23', [
            at(radio('m_PressureCrecManul_Btn'), 0, 0),
            at(radio('m_PressureCrecClose_Btn'), 0, 1),
            at(hspacer(40, 20), 0, 3),
            at(reset_button('m_PressureRstClose_Btn', narrow=False), 0, 4),
            at(curve_table('m_Pressure_Tab', section=100, cascading=True), 1, 0, 2, 5),
        ]),
        correction_page('tab_17', 'gridLayout_44', 'chartViewLayout_4', 'groupBox_16', 'gridLayout_25', [
            at(radio('m_TempCrecManul_Btn'), 0, 0),
            at(radio('m_TempCrecClose_Btn'), 0, 1),
            at(hspacer(40, 20), 0, 3),
            at(reset_button('m_TempCrecRst_Btn'), 0, 4),
            at(curve_table('m_TempCrec_Tab'), 1, 0, 2, 5),
        ]),
        correction_page('page_2', 'gridLayout_68', 'chartViewLayout_5', 'groupBox_17', 'gridLayout_33', [
            at(radio('m_Coolant_TempCrecManul_Btn'), 0, 0),
            at(radio('m_Coolant_TempCrecClose_Btn'), 0, 1),
            at(hspacer(40, 20), 0, 3),
            at(reset_button('m_TempCrecRst_Btn_2'), 0, 4),
            at(curve_table('m_TempCrec_Tab_2', row_min=20), 1, 0, 2, 5),
        ], stretch=False),
        correction_page('railPressTab', 'gridLayout', 'railPressChartView', 'groupBox_10', 'gridLayout_72', [
            at(radio('railPressManulBtn'), 0, 0),
            at(radio('railPressCloseBtn'), 0, 1),
            at(hspacer(10, 20), 0, 2),
            at(reset_button('railPressBtn', narrow=False), 0, 3),
            at(curve_table('railPressTbl', elide=True), 1, 0, 1, 4),
        ]),
    ]
    return page('tab_13', grid('gridLayout_32', [
        at(W('QStackedWidget', 'tabWidget_2', policy('Preferred', 'Minimum'),
             style('QGroupBox{ border-radius:10px 10px 0 0;border:2px solid #999999;}\n'),
             number('currentIndex', 0), children=pages), 1, 0),
        # Built after the six correction pages.
        at(tabbar('tabBar_2', 'tabWidgetLayout_13',
                  ['脉宽比例', '脉宽修正', '压力修正', '气温修正', '水温修正', '轨压仿真'], minsize(0, 30)), 0, 0),
    ], spacing=6, margins=(0, 0, 0, 0), rowstretch=(0, 10)))


# --------------------------------------------------------------------------
# Calibration-map, diagnosis and oscilloscope pages (main pages 3 to 5)
# --------------------------------------------------------------------------

MAP_TABS = ['油气比例', '--缸外喷射', '--轨压修正', '--点火提前角(°CA)', '--剩余脉宽(ms)',
            '喷射延迟角度(°CA)', '--剩余油量修正1(ms)', '--剩余油量修正2(ms)', '负荷修正B1', '轨压仿真',
            'B1_P', 'B1_G', 'B1_D']


def map_page():
    def arrow(name, picture):
        return W('QToolButton', name, policy('Preferred', 'Preferred'), text(''), icon(picture),
                 iconsize(32, 32), autoraise())

    bar = W('QFrame', 'f_0', layout=hbox('horizontalLayout_90', [
        arrow('m_Map0Left_Btn', ':/images/left_pressed.png'),
        W('QPushButton', 'm_Map0RstParamete_Btn', policy('Expanding', 'Preferred'), text('恢复默认')),
        W('QPushButton', 'm_mapChangeNtn', policy('Expanding', 'Preferred'), text('MAP表头修改')),
        arrow('m_Map0Right_Btn', ':/images/right_pressed.png'),
        W('SpinBoxForm', 'spinB', policy('Expanding', 'Preferred')),
        W('QCheckBox', 'chk', text('图配置文件'), boolean('checked', True)),
    ], spacing=6, margins=(11, 11, 11, 11)))
    area = W('QScrollArea', 'm_gasoilRatioArea', boolean('widgetResizable', True),
             # A placeholder: the main window sets its map editor in its place.
             children=[W('QWidget', 'scrollAreaWidgetContents_2', geometry(0, 0, 76, 16))])
    return page('MAPCalibration', vbox('verticalLayout_17', [
        tabbar('tabBar_3', 'm_mapsWidgetBar', MAP_TABS, minsize(0, 30)),
        group('groupBox_11', title(''), layout=vbox('verticalLayout_25', [
            vbox('verticalLayout_18', [area, bar], spacing=0, stretch=(10, 0)),
        ], spacing=0, margins=(0, 0, 0, 0))),
    ], spacing=0, margins=(0, 0, 0, 0), stretch=(0, 10)))


# Row layouts of the injector tests; the rows of injector 8 and of the reducer
# valve use hori_9 and hori_8, in that order.
TEST_ROWS = ['hori_1', 'hori_2', 'hori_3', 'hori_4', 'hori_5', 'hori_6', 'hori_7', 'hori_9', 'hori_8']


def diagnosis_page():
    header = ['新建列'] * 10 + [None, None]
    empty_cells = [(r, c, '') for r in range(10) for c in (10, 11)]
    faults = group('m_GasDisGrpBox', minsize(500, 240), title(''),
                   layout=vbox('verticalLayout_16', [
                       label('label_22', '燃气系统诊断', align(CENTER)),
                       line('line_18', style(LINE)),
                       hbox('horizontalLayout_24', [
                           W('QCheckBox', 'm_gasDiaENC_Cek', text('严重故障转油')),
                           W('QCheckBox', 'm_gasDiaDisC_Cek', text('冻结帧')),
                           W('QPushButton', 'm_gasDiaClear_Btn', maxsize(100, QT_MAX), text('清除')),
                       ], spacing=6),
                       fault_table('m_GasDiagnosis_Tab', 10, header, empty_cells,
                                   [attr_number('horizontalHeaderMinimumSectionSize', 400)]),
                   ], spacing=1, margins=(UNSET, 1, UNSET, UNSET)))
    rows = []
    for i, layout in enumerate(TEST_ROWS):
        n = i + 1
        caption = '喷阀%d' % n if n <= 8 else '减压器电磁阀'
        rows.append(at(hbox(layout, [
            label('injLab_%d' % n, caption),
            W('QPushButton', 'injBtn_%d' % n, maxsize(150, QT_MAX), text('测试')),
        ], spacing=6), i, 0))
    tests = group('groupBox_test', minsize(500, 245), title(''),
                  layout=grid('gridLayout_19', [
                      at(label('label_108', '电磁阀测试功能', align(CENTER)), 0, 0),
                      at(line('line', style(LINE)), 1, 0),
                      at(hbox('horizontalLayout_127', [
                          label('label_114', '电磁阀'), hspacer(40, 20), label('label_124', '测试功能'),
                      ], spacing=6), 2, 0),
                      at(W('QFrame', 'frame_7', enum('frameShape', 'QFrame::StyledPanel'),
                           enum('frameShadow', 'QFrame::Raised'),
                           style('QFrame{background-color: rgb(250, 250, 250);}'),
                           layout=grid('gridLayout_8', rows, spacing=6)), 3, 0),
                  ], spacing=6))
    return page('Diagnosis', grid('gridLayout_34', [
        # The panel style set on the container draws both group boxes.
        at(W('QWidget', 'widget_2', style(PANEL), layout=grid('gridLayout_73', [
            at(faults, 0, 0),
            at(tests, 1, 0),
            at(hspacer(126, 20), 1, 1),
            at(vspacer(20, 40), 2, 0),
        ], spacing=6)), 0, 0),
    ], spacing=0, margins=(0, 0, 0, 0)))


def scope_page():
    def plot(name):
        return W('QCustomPlot', name)

    return page('Scope', grid('gridLayout_10', [
        # Created in this order, placed top to bottom by name.
        at(plot('scope'), 0, 0, 1, 3),
        at(plot('scope_4'), 3, 0, 1, 3),
        at(plot('scope_3'), 2, 0, 1, 3),
        at(plot('scope_2'), 1, 0, 1, 3),
        at(plot('scope_5'), 4, 0, 1, 3),
        at(W('QPushButton', 'm_scopStartorStop', text('开始'), boolean('checkable', True)), 5, 0),
        at(W('QPushButton', 'scop_Save', text('保存')), 5, 1),
        at(W('QPushButton', 'scope_load', text('加载')), 5, 2),
    ], spacing=6))


# --------------------------------------------------------------------------
# Page area
# --------------------------------------------------------------------------

def parameter_page():
    return page('Parameter', grid('gridLayout_28', [
        at(tabbar('tabBar_1', 'tabWidgetBarLayout',
                  ['车辆参数设置', '转换设置', '传感器和执行器设置', '高级设置', 'OBD设置', '车辆信息'],
                  minsize(0, 30)), 0, 0),
        at(W('QStackedWidget', 'tabWidget', minsize(250, 0), number('currentIndex', 3),
             children=[vehicle_page(), conversion_page(), sensors_page(), advanced_page(),
                       obd_page(), vehicle_info_page()]), 1, 0),
    ], spacing=0, margins=(0, 0, 0, 0)), LTR)


def page_area():
    main_tab = W('QStackedWidget', 'MainTab', LTR, number('currentIndex', 0),
                 children=[parameter_page(), calibration_page(), curves_page(), map_page(),
                           diagnosis_page(), scope_page()])
    return W('QWidget', 'LeftGUI', layout=vbox('verticalLayout_7', [
        W('QFrame', 'frame_5', enum('frameShape', 'QFrame::StyledPanel'),
          enum('frameShadow', 'QFrame::Raised'),
          layout=grid('gridLayout_59', [
              at(main_tab, 1, 0),
              # Built after the whole page stack.
              at(tabbar('tabBar_0', 'MainTabBarLayout',
                        ['参数', '自动标定', '曲线', '图表', '诊断', '示波器'],
                        policy('Preferred', 'Expanding'), minsize(0, 30)), 0, 0),
          ], spacing=0, margins=(0, 0, 0, 0))),
    ], spacing=0, margins=(0, 0, 0, 0)))


# --------------------------------------------------------------------------
# The window
# --------------------------------------------------------------------------

def main_window():
    frame = W('QFrame', 'frame_6', enum('frameShape', 'QFrame::Box'),
              enum('frameShadow', 'QFrame::Plain'), number('lineWidth', 1),
              layout=grid('gridLayout_2', [
                  at(title_bar(), 0, 0, 1, 2),
                  at(live_panel(), 1, 1),
                  at(page_area(), 1, 0),
              ], spacing=0, margins=(0, 0, 0, 0)))
    return W('QWidget', 'MainGUI', geometry(0, 0, 956, 1402), FORM_FONT,
             string('windowTitle', 'Quenby AUTOGAS'),
             layout=vbox('verticalLayout_26', [frame], spacing=0, margins=(0, 0, 0, 0)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'forms', 'MainGUI.ui')
    write_ui('MainGUI', main_window(), out)


if __name__ == '__main__':
    main()

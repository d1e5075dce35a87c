#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/.

Seeds are small real inputs: frames of both cables, firmware files and
variable tables of the test data, a factory parameter set, settings files.
Run again after changing a target's input layout; the files are committed.
"""
import base64
import hashlib
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))


def crc7(data):
    crc = 0
    for byte in data:
        for bit in range(7, -1, -1):
            feedback = ((crc >> 6) ^ (byte >> bit)) & 1
            crc = (crc << 1) & 0x7F
            if feedback:
                crc ^= 0x09
    return crc


def framed(body):
    return body + bytes([crc7(body)])


def write(target, name, data):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def read(*parts):
    with open(os.path.join(ROOT, *parts), 'rb') as f:
        return f.read()


def chunks(data, sizes):
    """Length-prefixed chunks of data, cut at the given sizes in turn."""
    out = b''
    pos = 0
    i = 0
    while pos < len(data):
        n = min(sizes[i % len(sizes)], len(data) - pos, 0xFE)
        out += bytes([n]) + data[pos:pos + n]
        pos += n
        i += 1
    return out


CRM = bytes.fromhex('FF00051122334455')
CAN_ANSWER = framed(bytes.fromhex('B11321 08 00000008 0000') + CRM)
CAN_STATUS = framed(bytes.fromhex('B1052001'))
CAN_STATUS0 = framed(bytes.fromhex('B1052000'))
CAN_SHORT = framed(bytes.fromhex('B1052108'))
UART_ANSWER = framed(bytes.fromhex('B20C21') + CRM)
UART_STATUS = framed(bytes.fromhex('B20C2001') + bytes(7))
UART_REPORT = framed(bytes.fromhex('B20C2200') + bytes(7))


def frames():
    can = CAN_STATUS + CAN_ANSWER + CAN_SHORT + CAN_STATUS0
    write('frames', 'can_frames', b'\x01' + chunks(can, [64]))
    write('frames', 'can_split', b'\x01' + chunks(b'\x00\xB1' + can + CAN_ANSWER[:7], [1, 3, 7]))
    write('frames', 'can_bad_crc', b'\x01' + chunks(CAN_ANSWER[:-1] + b'\x00' + CAN_ANSWER, [40]))
    write('frames', 'can_raw_mode', b'\x01' + chunks(CAN_ANSWER, [19]) + b'\xFF'
          + chunks(CAN_ANSWER, [5]) + b'\xFF' + chunks(CAN_STATUS, [5]))
    uart = UART_STATUS + UART_ANSWER + UART_REPORT
    write('frames', 'uart_frames', b'\x00' + chunks(uart, [36]))
    write('frames', 'uart_split', b'\x00' + chunks(b'\xB2\x0C' + uart, [2, 5, 11]))
    write('frames', 'uart_raw_mode', b'\x00\xFF' + chunks(UART_ANSWER, [12]) + b'\xFF'
          + chunks(UART_ANSWER, [12]))


def link():
    # Operation bytes: 0-2 a tick whose sending meets the fate of the next
    # byte (0 answered, 1 answer lost, 2 command lost, 3 late, 4 wrong
    # counter, 5 refused); 3 a late answer; 4 a resend; 5/6 writes of a
    # whole variable (at once / ahead); 7 an element; 8 a map run; 9 a read;
    # 10 garbage; 11 a state-machine tick.
    answered = b'\x00\x00' * 40
    write('link', 'uart_read', b'\x00' + b'\x00' + b'\x0b' + answered)
    write('link', 'can_new_table_read', b'\x03' + b'\x00' + b'\x0b' + answered)
    write('link', 'uart_writes', b'\x00\x00\x0b' + b'\x05\x00\x10\x00\x05' + answered
          + b'\x06\x00\x20\x01\x12\x34' + answered + b'\x07\x00\x30\x00\x01\x00\x02\x00\x07' + answered)
    write('link', 'can_faults', b'\x01\x00\x0b' + b'\x00\x01\x04\x00' + b'\x00\x03\x03\x00\x00'
          + b'\x00\x04\x04\x00' + b'\x00\x05\x04\x00' + b'\x00\x02\x04\x00' + answered)
    write('link', 'uart_map_run', b'\x00\x00\x0b' + answered + b'\x08\x00\x05\x00\x00\x00\x06\x01'
          + b'\x06' + bytes(range(1, 7)) + answered + b'\x09\x00\x05\x01' + answered)
    write('link', 'can_garbage', b'\x01\x00\x0b\x0a\x00\x13' + CAN_ANSWER + answered)


def json():
    seeds = {
        'reply': '{"errorCode":"P0420","errorString":"Catalyst System Efficiency Below '
                 'Threshold","ok":true}',
        'gas_reply': '{"errorCode":"0x001D","errorString":"\\u71c3\\u6c14\\u538b\\u529b",'
                     '"ok":false}',
        'nested': '{"a":[1,-2,3.5e2,{"b":null,"c":[true,false]}],"d":"x\\"y\\\\z\\/\\n"}',
        'leading_comma': '[,1,{,"k":2}]',
        'keywords': '[tree, nuxl, falsy]',
        'numbers': '[0,-0,9223372036854775807,-9223372036854775808,18446744073709551616,'
                   '1e308,1.7976931348623157e308,4.9e-324,-1.5E-300,+3,1-2]',
        'unclosed': '{"a":[1,2',
        'bad_escape': '"\\u12"',
        'deep': '[' * 100 + ']' * 100,
    }
    for name, text in seeds.items():
        write('json', name, text.encode('utf-8'))


def firmware():
    def header(fw, chunk, start, size):
        return bytes([1 if fw else 0]) + struct.pack('>HII', chunk, start, size)
    for name in ['small.s19', 'merge.s19', 'only_header.s19', 'skip_s5_s9.s19']:
        write('firmware', name.replace('.', '_'),
              header(False, 120, 0x8000, 0x18000) + read('tests', 'data', 'firmware', name))
    write('firmware', 'small_fw', header(True, 120, 0x8000, 0x160000)
          + read('tests', 'data', 'firmware', 'small.fw'))
    write('firmware', 'small_s19_outside', header(False, 6, 0x8010, 0x20)
          + read('tests', 'data', 'firmware', 'small.s19'))


def paramset():
    factory = read('resources', 'default_LPG_2.set')
    write('paramset', 'factory_lpg_2', b'\x00' + factory)
    text = base64.b64decode(factory)[0::2]
    write('paramset', 'factory_lpg_2_text', b'\x01' + text.split(b'\x00')[0])
    write('paramset', 'lines', b'\x01' + b'Eng_Speed_Min_C:800\nCylinder_Type_C:4\n'
          b'Inj_Time_Gain_x:1:2:3\nCrank_Angle_Adv_Map:10:10:10\nUnknown:5\n'
          b'Eng_Speed_Max_C:x\nGas_Press_Set_C:-5\n')
    write('paramset', 'one_variable', b'\x03\x23' + b'Eng_Speed_Min_C:750\nEng_Speed_Max_C:6000\n')


def vartable():
    write('vartable', 'ccp_vartable', read('tests', 'data', 'ccp_vartable.ini'))
    write('vartable', 'widgets_vartable', read('tests', 'data', 'widgets_vartable.ini'))


def bootloader():
    seeds = {
        'readme_rule': 'xor:0x1234ABCD rol:5 add:0x0F0F0F0F\n0011223344556677',
        'fixture_rule': 'xor:0x5A5AA5A5 rol:7 add:0x1234 lfsr-left:8:0x04C11DB7\nA55A0FF0C33C9669',
        'all_steps': 'xor:1,add:2,sub:3,mul:4,and:0xFFFFFFFF,or:0x10,not,rol:31,ror:1,swap,'
                     'lfsr-left:1024:0x04C11DB7,lfsr-right:3:0xEDB88320,xorseed,addseed\n'
                     'A5 5A 0F F0 C3 3C 96 69',
        'bad_step': 'xor:0x-1 rol:32\n0011223344556677',
        'bad_marker': 'not\n00112233445566',
    }
    for name, text in seeds.items():
        write('bootloader', name, b'\x00\x1a\x2b\x3c\x4d' + text.encode())
    write('bootloader', 'settings_file', b'\x01\x1a\x2b\x3c\x4d' + b'[BOOTLOADER]\n'
          b'keyRule=xor:0x1234ABCD, rol:5, add:0x0F0F0F0F\nendMarker=0011223344556677\n')
    write('bootloader', 'settings_missing_marker', b'\x01\0\0\0\0[BOOTLOADER]\nkeyRule=not\n')


def admincred():
    def stored(password, salt, iterations):
        key = hashlib.pbkdf2_hmac('sha256', password.encode(), salt, iterations, 32)
        return 'pbkdf2-sha256$%d$%s$%s' % (iterations, salt.hex(), key.hex())
    entry = stored('secret', bytes(range(16)), 3)
    text = ('[General]\nuserName=admin\npassword=%s\npassword_1=%s\n'
            % (entry, stored('other', b'\xAA' * 4, 1))).encode()
    write('admincred', 'matching', bytes([6]) + b'secret' + text)
    write('admincred', 'upper_case', bytes([5]) + b'other' + text.upper().replace(b'PBKDF2-SHA256',
                                                                                  b'pbkdf2-sha256'))
    write('admincred', 'clear_text', bytes([6]) + b'secret' + b'[General]\npassword=secret\n')
    write('admincred', 'no_password', bytes([0]) + text)


def sco():
    write('sco', 'two_channels', b'Eng_EngCircleAver_Speed:812 815.5 1.23457e+06 \nMap_Pressure:0.35 -1 \n')
    write('sco', 'crlf_and_words', b'Gas_Temp:20 abc 21\r\nno colon here\r\n\r\nCoolant_Temp:\r\n')
    write('sco', 'empty', b'')
    write('sco', 'not_a_recording', b'just some text\nand more\n')
    write('sco', 'odd_numbers', b'Board_Temp:1e308 1e309 nan inf -0 0x10 1e-320 \nBoard_Temp:5:6 7\n')
    write('sco', 'zero_byte', b'Gas_Temp:1 2\x003 4\n')


for make in [frames, link, json, firmware, paramset, vartable, bootloader, admincred, sco]:
    make()

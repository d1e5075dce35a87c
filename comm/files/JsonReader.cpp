#include "JsonReader.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <limits>

// The reader is a table-driven LALR(1) parser over a hand-written lexer.
//
// Grammar (start symbol Root, followed by the end of the input):
//
//   r0  Root    : Value
//   r1  Object  : '{' Members '}'
//   r2  Members : string ':' Value
//   r3  Members : Members ',' string ':' Value
//   r4  Members : (empty)
//   r5  Value   : false
//   r6  Value   : true
//   r7  Value   : null
//   r8  Value   : Object
//   r9  Value   : Array
//   r10 Value   : string
//   r11 Value   : number
//   r12 Array   : '[' Values ']'
//   r13 Values  : Value
//   r14 Values  : Values ',' Value
//   r15 Values  : (empty)
//   r16 Start   : Root $          ($ = end of input; shifting it accepts)
//
// Because Members and Values may be empty and a comma may follow them, one
// leading comma is accepted inside an object or an array: "{,"a":1}" and
// "[,1]" parse, "[1,]" does not.
//
// The item sets, kernel items only (V stands for the shifts that start a value: false->1,
// true->2, null->3, string->4, number->5, '{'->6, '['->7):
//
//   s0   Start: . Root $                        V; Root->8 Value->9 Object->10 Array->11
//   s1   Value: false .                         reduce r5
//   s2   Value: true .                          reduce r6
//   s3   Value: null .                          reduce r7
//   s4   Value: string .                        reduce r10
//   s5   Value: number .                        reduce r11
//   s6   Object: '{' . Members '}'              string->12; reduce r4; Members->15
//   s7   Array: '[' . Values ']'                V; reduce r15; Values->21 Value->24
//                                               Object->10 Array->11
//   s8   Start: Root . $                        $ accepts
//   s9   Root: Value .                          reduce r0
//   s10  Value: Object .                        reduce r8
//   s11  Value: Array .                         reduce r9
//   s12  Members: string . ':' Value            ':'->13
//   s13  Members: string ':' . Value            V; Value->14 Object->10 Array->11
//   s14  Members: string ':' Value .            reduce r2
//   s15  Object: '{' Members . '}'
//        Members: Members . ',' string ':' Value   '}'->16 ','->17
//   s16  Object: '{' Members '}' .              reduce r1
//   s17  Members: Members ',' . string ':' Value   string->18
//   s18  Members: Members ',' string . ':' Value   ':'->19
//   s19  Members: Members ',' string ':' . Value   V; Value->20 Object->10 Array->11
//   s20  Members: Members ',' string ':' Value .   reduce r3
//   s21  Array: '[' Values . ']'
//        Values: Values . ',' Value             ']'->22 ','->23
//   s22  Array: '[' Values ']' .                reduce r12
//   s23  Values: Values ',' . Value             V; Value->25 Object->10 Array->11
//   s24  Values: Value .                        reduce r13
//   s25  Values: Values ',' Value .             reduce r14
//
// Only s6 and s7 hold both shifts and a reduction. The LALR(1) look-aheads of
// r4 in s6 are '}' and ',' (what may follow Members), of r15 in s7 ']' and ','
// (what may follow Values); neither meets a shift, so the grammar is LALR(1).
//
// Every state that has a reduction uses it as its default: it reduces on any
// token it does not shift, without looking at the token. So an error is only
// ever detected in a state without a reduction, after all pending reductions
// have been made. "[" followed by the end of the input, for instance, first
// reduces the empty Values in s7 and fails in s21.
//
// The error message lists the tokens that the failing state shifts when there
// are one or two of them:
//
//   s0, s13, s19, s23   seven value starts -> no message
//   s8                  Expected 'end of file'
//   s12, s18            Expected ':'
//   s15                 Expected '}', ','
//   s17                 Expected 'string'
//   s21                 Expected ']', ','

namespace {

enum Token {
    EndOfInput = 0,
    StringToken,
    NumberToken,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Colon,
    Comma,
    FalseToken,
    TrueToken,
    NullToken,
    ErrorToken,
    TokenCount
};

const char *const tokenTexts[TokenCount]
    = {"end of file", "string", "number", "{",    "}",    "[",    "]",
       ":",           ",",      "false",  "true", "null", "error"};

enum NonTerminal {
    RootSymbol = 0,
    ObjectSymbol,
    MembersSymbol,
    ValueSymbol,
    ArraySymbol,
    ValuesSymbol,
    NonTerminalCount
};

constexpr int StateCount = 26;
constexpr qint8 NoShift = 0; // s0 is never the target of a shift
constexpr qint8 Accept = -1;
constexpr qint8 NoReduction = -1;

// Shift targets by state and token (columns in token order: $ string number
// { } [ ] : , false true null error).
const qint8 shiftTable[StateCount][TokenCount] = {
    /* s0  */ {0, 4, 5, 6, 0, 7, 0, 0, 0, 1, 2, 3, 0},
    /* s1  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s2  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s3  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s4  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s5  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s6  */ {0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s7  */ {0, 4, 5, 6, 0, 7, 0, 0, 0, 1, 2, 3, 0},
    /* s8  */ {Accept, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s9  */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s10 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s11 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s12 */ {0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0},
    /* s13 */ {0, 4, 5, 6, 0, 7, 0, 0, 0, 1, 2, 3, 0},
    /* s14 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s15 */ {0, 0, 0, 0, 16, 0, 0, 0, 17, 0, 0, 0, 0},
    /* s16 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s17 */ {0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s18 */ {0, 0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0},
    /* s19 */ {0, 4, 5, 6, 0, 7, 0, 0, 0, 1, 2, 3, 0},
    /* s20 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s21 */ {0, 0, 0, 0, 0, 0, 22, 0, 23, 0, 0, 0, 0},
    /* s22 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s23 */ {0, 4, 5, 6, 0, 7, 0, 0, 0, 1, 2, 3, 0},
    /* s24 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* s25 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The default reduction of each state.
const qint8 defaultReduction[StateCount] = {
    /* s0  */ NoReduction,
    /* s1  */ 5,
    /* s2  */ 6,
    /* s3  */ 7,
    /* s4  */ 10,
    /* s5  */ 11,
    /* s6  */ 4,
    /* s7  */ 15,
    /* s8  */ NoReduction,
    /* s9  */ 0,
    /* s10 */ 8,
    /* s11 */ 9,
    /* s12 */ NoReduction,
    /* s13 */ NoReduction,
    /* s14 */ 2,
    /* s15 */ NoReduction,
    /* s16 */ 1,
    /* s17 */ NoReduction,
    /* s18 */ NoReduction,
    /* s19 */ NoReduction,
    /* s20 */ 3,
    /* s21 */ NoReduction,
    /* s22 */ 12,
    /* s23 */ NoReduction,
    /* s24 */ 13,
    /* s25 */ 14,
};

// Goto targets by state and non-terminal (Root Object Members Value Array
// Values); 0 where the state has no goto on the symbol.
const qint8 gotoTable[StateCount][NonTerminalCount] = {
    /* s0  */ {8, 10, 0, 9, 11, 0},
    /* s1  */ {0, 0, 0, 0, 0, 0},
    /* s2  */ {0, 0, 0, 0, 0, 0},
    /* s3  */ {0, 0, 0, 0, 0, 0},
    /* s4  */ {0, 0, 0, 0, 0, 0},
    /* s5  */ {0, 0, 0, 0, 0, 0},
    /* s6  */ {0, 0, 15, 0, 0, 0},
    /* s7  */ {0, 10, 0, 24, 11, 21},
    /* s8  */ {0, 0, 0, 0, 0, 0},
    /* s9  */ {0, 0, 0, 0, 0, 0},
    /* s10 */ {0, 0, 0, 0, 0, 0},
    /* s11 */ {0, 0, 0, 0, 0, 0},
    /* s12 */ {0, 0, 0, 0, 0, 0},
    /* s13 */ {0, 10, 0, 14, 11, 0},
    /* s14 */ {0, 0, 0, 0, 0, 0},
    /* s15 */ {0, 0, 0, 0, 0, 0},
    /* s16 */ {0, 0, 0, 0, 0, 0},
    /* s17 */ {0, 0, 0, 0, 0, 0},
    /* s18 */ {0, 0, 0, 0, 0, 0},
    /* s19 */ {0, 10, 0, 20, 11, 0},
    /* s20 */ {0, 0, 0, 0, 0, 0},
    /* s21 */ {0, 0, 0, 0, 0, 0},
    /* s22 */ {0, 0, 0, 0, 0, 0},
    /* s23 */ {0, 10, 0, 25, 11, 0},
    /* s24 */ {0, 0, 0, 0, 0, 0},
    /* s25 */ {0, 0, 0, 0, 0, 0},
};

struct Rule
{
    NonTerminal lhs;
    int length;
};

const Rule rules[] = {
    {RootSymbol, 1},    {ObjectSymbol, 3}, {MembersSymbol, 3}, {MembersSymbol, 5},
    {MembersSymbol, 0}, {ValueSymbol, 1},  {ValueSymbol, 1},   {ValueSymbol, 1},
    {ValueSymbol, 1},   {ValueSymbol, 1},  {ValueSymbol, 1},   {ValueSymbol, 1},
    {ArraySymbol, 3},   {ValuesSymbol, 1}, {ValuesSymbol, 3},  {ValuesSymbol, 0},
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexDigit(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Two characters as one hexadecimal byte; a pair that is not hex counts as 0.
ushort hexPair(QChar high, QChar low)
{
    const int h = hexDigit(high);
    const int l = hexDigit(low);
    if (h < 0 || l < 0)
        return 0;
    return ushort(h * 16 + l);
}

class Lexer
{
public:
    explicit Lexer(const QString &text) : m_text(text) { }

    Token next();
    QVariant value() const { return m_value; }
    int line() const { return m_line; }
    int pos() const { return m_pos; }

private:
    Token lexString();
    Token lexNumber();
    Token lexKeyword();

    const QString &m_text;
    int m_pos = 0;
    int m_line = 1;
    QVariant m_value;
};

Token Lexer::next()
{
    const int length = m_text.size();
    while (m_pos < length) {
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')) {
            ++m_pos;
        } else if (c == QLatin1Char('\n')) {
            ++m_pos;
            ++m_line;
        } else {
            break;
        }
    }
    m_value = QVariant();
    if (m_pos >= length)
        return EndOfInput;

    const QChar c = m_text.at(m_pos);
    if (c == QLatin1Char('"'))
        return lexString();
    if (c == QLatin1Char('+') || c == QLatin1Char('-') || isAsciiDigit(c))
        return lexNumber();
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return lexKeyword();

    ++m_pos;
    switch (c.unicode()) {
    case ',':
        return Comma;
    case ':':
        return Colon;
    case '[':
        return LeftBracket;
    case ']':
        return RightBracket;
    case '{':
        return LeftBrace;
    case '}':
        return RightBrace;
    default:
        return ErrorToken;
    }
}

Token Lexer::lexString()
{
    const int length = m_text.size();
    const int start = m_pos + 1;
    // A string whose closing quote comes before any backslash is taken as it
    // stands; only one with escapes is built character by character.
    int end = start;
    while (end < length && m_text.at(end) != QLatin1Char('"')
           && m_text.at(end) != QLatin1Char('\\'))
        ++end;
    if (end < length && m_text.at(end) == QLatin1Char('"')) {
        m_value = m_text.mid(start, end - start);
        m_pos = end + 1;
        return StringToken;
    }

    QString out;
    m_pos = start;
    while (m_pos < length) {
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('"')) {
            ++m_pos;
            m_value = out;
            return StringToken;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            ++m_pos;
            continue;
        }
        ++m_pos;
        if (m_pos >= length)
            break;
        const QChar escaped = m_text.at(m_pos);
        switch (escaped.unicode()) {
        case 'b':
            out += QChar(0x08);
            break;
        case 'f':
            out += QChar(0x0c);
            break;
        case 'n':
            out += QChar(0x0a);
            break;
        case 'r':
            out += QChar(0x0d);
            break;
        case 't':
            out += QChar(0x09);
            break;
        case 'u':
            // The four digits count only when at least one more character
            // (normally the closing quote) follows them; otherwise the u
            // stands for itself.
            if (m_pos + 5 < length) {
                const ushort high = hexPair(m_text.at(m_pos + 1), m_text.at(m_pos + 2));
                const ushort low = hexPair(m_text.at(m_pos + 3), m_text.at(m_pos + 4));
                out += QChar(ushort(high << 8 | low));
                m_pos += 4;
            } else {
                out += escaped;
            }
            break;
        default:
            out += escaped;
            break;
        }
        ++m_pos;
    }
    m_pos = length;
    return ErrorToken;
}

Token Lexer::lexNumber()
{
    const int length = m_text.size();
    const int start = m_pos;
    bool negative = false;
    if (m_text.at(m_pos) == QLatin1Char('-')) {
        negative = true;
        ++m_pos;
    } else if (m_text.at(m_pos) == QLatin1Char('+')) {
        ++m_pos;
    }

    // The number runs over digits, '.', 'e', 'E' and signs; signs after the
    // first character do not end it. Without '.', 'e' or 'E' its value is
    // the decimal digits it holds, with the leading sign.
    quint64 magnitude = 0;
    bool tooLong = false;
    bool isDouble = false;
    QString digits;
    while (m_pos < length) {
        const QChar c = m_text.at(m_pos);
        if (isAsciiDigit(c)) {
            const quint64 digit = quint64(c.unicode() - '0');
            if (!tooLong) {
                if (magnitude > (std::numeric_limits<quint64>::max() - digit) / 10)
                    tooLong = true;
                else
                    magnitude = magnitude * 10 + digit;
            }
            digits += c;
        } else if (c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E')) {
            isDouble = true;
        } else if (c != QLatin1Char('+') && c != QLatin1Char('-')) {
            break;
        }
        ++m_pos;
    }

    if (isDouble) {
        bool ok = false;
        const double d = m_text.mid(start, m_pos - start).toDouble(&ok);
        m_value = ok ? d : 0.0;
        return NumberToken;
    }

    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    if (!tooLong && magnitude <= maxPositive) {
        const qint64 v = qint64(magnitude);
        m_value = negative ? -v : v;
        return NumberToken;
    }
    if (!tooLong && negative && magnitude == maxPositive + 1) {
        m_value = std::numeric_limits<qint64>::min();
        return NumberToken;
    }
    // Too long for a 64-bit integer: the same digits as a double, or an error
    // when even a double cannot hold them.
    bool ok = false;
    const double d = (negative ? QStringLiteral("-") + digits : digits).toDouble(&ok);
    if (!ok)
        return ErrorToken;
    m_value = d;
    return NumberToken;
}

Token Lexer::lexKeyword()
{
    const int length = m_text.size();
    const int start = m_pos;
    while (m_pos < length && m_text.at(m_pos) >= QLatin1Char('a')
           && m_text.at(m_pos) <= QLatin1Char('z'))
        ++m_pos;
    const QStringRef word = m_text.midRef(start, m_pos - start);
    if (word.size() == 4 && word.startsWith(QLatin1String("tr")))
        return TrueToken;
    if (word.size() == 4 && word.startsWith(QLatin1String("nu")))
        return NullToken;
    if (word.size() == 5 && word.startsWith(QLatin1String("fal")))
        return FalseToken;
    return ErrorToken;
}

QString expectedTokens(int state)
{
    QStringList expected;
    for (int tk = 0; tk < TokenCount; ++tk) {
        if (shiftTable[state][tk] != NoShift)
            expected << QLatin1Char('\'') + QLatin1String(tokenTexts[tk]) + QLatin1Char('\'');
    }
    if (expected.isEmpty() || expected.size() > 2)
        return QString();
    return QStringLiteral("Expected ") + expected.join(QLatin1String(", "));
}

// The parser's stacks, indexed by the same position: the state, the value of
// the symbol, and the map or list that an object or array is being built in.
class ParserStacks
{
public:
    ParserStacks() { grow(128); }

    void ensureRoom(int top)
    {
        if (top >= m_states.size())
            grow(m_states.size() * 2);
    }

    QVector<int> m_states;
    QVector<QVariant> m_values;
    QVector<QVariantMap> m_maps;
    QVector<QVariantList> m_lists;

private:
    void grow(int size)
    {
        m_states.resize(size);
        m_values.resize(size);
        m_maps.resize(size);
        m_lists.resize(size);
    }
};

} // namespace

bool JsonReader::parse(const QString &text)
{
    m_result = QVariant();
    m_error.clear();

    Lexer lexer(text);
    ParserStacks stack;
    int top = 0;
    stack.m_states[0] = 0;
    int token = -1;
    int depth = 0; // objects and arrays open
    const auto fail = [&](const QString &message) {
        m_error = QStringLiteral("%1 at line %2 pos %3")
                      .arg(message)
                      .arg(lexer.line())
                      .arg(lexer.pos());
        return false;
    };

    for (;;) {
        const int state = stack.m_states[top];
        if (token < 0)
            token = lexer.next();

        const qint8 shift = shiftTable[state][token];
        if (shift == Accept) {
            m_result = stack.m_values[top];
            return true;
        }
        if (shift != NoShift) {
            if ((token == LeftBrace || token == LeftBracket) && ++depth > MaxDepth)
                return fail(QStringLiteral("Nesting deeper than %1 levels").arg(MaxDepth));
            ++top;
            stack.ensureRoom(top);
            stack.m_states[top] = shift;
            stack.m_values[top] = lexer.value();
            token = -1;
            continue;
        }

        const int rule = defaultReduction[state];
        if (rule == NoReduction)
            return fail(expectedTokens(state));

        // The symbol being reduced takes the first slot of its right side
        // (the slot just above the uncovered state when the side is empty).
        top -= rules[rule].length;
        const int at = top + 1;
        stack.ensureRoom(at);
        switch (rule) {
        case 1: // Object: '{' Members '}'
            stack.m_values[at] = stack.m_maps[at + 1];
            stack.m_maps[at + 1].clear();
            --depth;
            break;
        case 2: // Members: string ':' Value
            stack.m_maps[at].clear();
            stack.m_maps[at].insert(stack.m_values[at].toString(), stack.m_values[at + 2]);
            break;
        case 3: // Members: Members ',' string ':' Value
            stack.m_maps[at].insert(stack.m_values[at + 2].toString(), stack.m_values[at + 4]);
            break;
        case 4: // Members: (empty)
            stack.m_maps[at].clear();
            break;
        case 5:
            stack.m_values[at] = false;
            break;
        case 6:
            stack.m_values[at] = true;
            break;
        case 7:
            stack.m_values[at] = QVariant();
            break;
        case 12: // Array: '[' Values ']'
            stack.m_values[at] = stack.m_lists[at + 1];
            stack.m_lists[at + 1].clear();
            --depth;
            break;
        case 13: // Values: Value
            stack.m_lists[at].clear();
            stack.m_lists[at].append(stack.m_values[at]);
            break;
        case 14: // Values: Values ',' Value
            stack.m_lists[at].append(stack.m_values[at + 2]);
            break;
        case 15: // Values: (empty)
            stack.m_lists[at].clear();
            break;
        default: // the value of the single part on the right side
            break;
        }
        const int uncovered = stack.m_states[top];
        top = at;
        stack.m_states[top] = gotoTable[uncovered][rules[rule].lhs];
    }
}

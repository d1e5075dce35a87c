// The vehicle information form against a memory mirror the test fills.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "CarInfoForm.h"
#include "TestSupport.h"
#include "WidgetsCcpFixture.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The ECU form of a text: one hexadecimal digit per byte, zeros after.
QByteArray digitsOf(const QString &text, int count)
{
    // toHex() gives two characters per UTF-8 byte, and each becomes a byte of value 0 to 15: "A"
    // is 0x41 and turns into 4, 1. So count has to be at least twice the text's byte length. A
    // longer text is not cut; the fill is then empty and the result longer than count, which a
    // comparison shows.
    QByteArray out;
    for (char c : text.toUtf8().toHex())
        out.append(char(QByteArray(1, c).toInt(nullptr, 16)));
    out.append(QByteArray(count - out.size(), '\0'));
    return out;
}

// Types text as key presses, one character (code point) per key, so that any
// text reaches the field the way a keyboard or input method delivers it.
void typeText(QWidget *w, const QString &text)
{
    // QString holds 🚗 as two UTF-16 units; split by QChar, each half would arrive as a key press
    // of its own.
    const QVector<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) {
        const QString ch = QString::fromUcs4(&cp, 1);
        // The key code does not matter to a line edit here, as it inserts the text the event
        // carries. sendEvent() delivers at once, so the field is up to date when the call returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(w, &release);
    }
}

} // namespace

class TestCarInfoForm : public QObject
{
    Q_OBJECT

private:
    // The base is built first and destroyed last, so the link object exists for as long as the
    // form that uses it.
    struct Fixture : WidgetsCcpFixture
    {
        CarInfoForm form;
        Fixture() : form(nullptr)
        {
            form.setCCPAgreement(ccp.get());
            form.show();
        }
        // Looks a widget up by object name and type. The result is null when either does not
        // match, and most callers use it unchecked.
        template<typename T> T *field(const char *name) const
        {
            return form.findChild<T *>(QLatin1String(name));
        }
        QLineEdit *edit(const QString &name) const { return form.findChild<QLineEdit *>(name); }
        void type(QLineEdit *e, const QString &text)
        {
            // Clears the field with a key and not with clear(), so that the whole change reaches
            // the form as a user's edit. An earlier text is replaced, not added to.
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            typeText(e, text);
        }
    };

private slots:
    // Checks once that the fixture can be loaded; when it cannot, QtTest skips the other tests,
    // which would have nothing to work on.
    void initTestCase() { QVERIFY(WidgetsCcpFixture().loaded); }

    void formAsBuilt_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("milage") << "milageSBox" << 0 << 1000000 << 1;
        QTest::newRow("oil") << "OilSBox" << 0 << 1000000 << 1;
        // The names are the object names in the form and must be spelled as they are there,
        // ailFilterSBox and milageSBox included.
        QTest::newRow("air filter") << "ailFilterSBox" << 0 << 50000 << 1;
        QTest::newRow("gas filter") << "gasFilterSBox" << 0 << 50000 << 1;
        QTest::newRow("year") << "YearSBox" << 1950 << 2100 << 1;
        // The stored value counts hundreds of cm3, so one step of the box is one raw unit and
        // 10000 is stored as 100.
        QTest::newRow("capacity") << "capacitySBox" << 0 << 10000 << 100;
        // One byte holds the power.
        QTest::newRow("power") << "engineSBox" << 0 << 255 << 1;
    }

    void formAsBuilt()
    {
        QFETCH(QString, box);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        // Built without a link: the limits belong to the form itself and do not depend on a loaded
        // variable list.
        CarInfoForm form(nullptr);
        auto *sb = form.findChild<QSpinBox *>(box);
        QVERIFY(sb);
        QCOMPARE(sb->minimum(), minimum);
        QCOMPARE(sb->maximum(), maximum);
        QCOMPARE(sb->singleStep(), step);
        QCOMPARE(form.minimumSize(), QSize(500, 300));
        auto *jet = form.findChild<QDoubleSpinBox *>(QStringLiteral("JetSBox"));
        // The variable counts tenths of a millimetre, so 9.9 is raw 99, and one decimal shows
        // every raw unit.
        QCOMPARE(jet->maximum(), 9.9);
        QCOMPARE(jet->decimals(), 1);
    }

    void typingWritesDigits()
    {
        Fixture f;
        f.type(f.edit("makeEdit"), QStringLiteral("AB"));
        const QByteArray expected = digitsOf(QStringLiteral("AB"), 32);
        QCOMPARE(f.bytes("Vehicle_maker", 32), expected);
        // Spells the digits out by hand, so that digitsOf() is itself checked: A is 0x41, B is
        // 0x42, then the fill. The length is given because the last byte is a zero, at which a
        // plain C string would end.
        QCOMPARE(expected.left(5), QByteArray("\x04\x01\x04\x02\x00", 5));
        f.form.loadCarInfo();
        QCOMPARE(f.edit("makeEdit")->text(), QStringLiteral("AB"));
    }

    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("var");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Maker, model and reducer own 32 bytes: 16 text bytes.
        QTest::newRow("maker ascii") << "makeEdit"
                                     << "Vehicle_maker"
                                     << "Volkswagen"
                                     << "Volkswagen";
        // 18 letters of one byte each; the 16 bytes are full after P.
        QTest::newRow("model full") << "modelEdit"
                                    << "Vehicle_model"
                                    << "ABCDEFGHIJKLMNOPQR"
                                    << "ABCDEFGHIJKLMNOP";
        // Three bytes per character: five take 15 and a sixth would need 18, so the text ends at
        // 15 and one byte stays free.
        QTest::newRow("reducer chinese") << "reducerEdit"
                                         << "Vehicle_reducer"
                                         << "减压器型号六字"
                                         << "减压器型号";
        // Š and á take two bytes each, which makes 15 up to the last a. Ü would need bytes 16 and
        // 17, and half a character must not be stored.
        QTest::newRow("maker mixed cut on boundary") << "makeEdit"
                                                     << "Vehicle_maker"
                                                     << "Škoda OctáviaÜ"
                                                     << "Škoda Octávia";
        // "Car " takes 4 bytes and each car 4 more, so three cars fill the 16 exactly.
        QTest::newRow("maker emoji") << "makeEdit"
                                     << "Vehicle_maker"
                                     << "Car 🚗🚗🚗🚗"
                                     << "Car 🚗🚗🚗";
        // The comment is the last text: all 36 declared bytes, 18 text bytes.
        QTest::newRow("comment chinese") << "commEdit"
                                         << "Vehicle_comments"
                                         << "备注文字七个字"
                                         << "备注文字七个";
        // 18 one-byte characters fit, which cuts the text in the middle of the date.
        QTest::newRow("comment ascii") << "commEdit"
                                       << "Vehicle_comments"
                                       << "serviced 2024-05-11 ok"
                                       << "serviced 2024-05-1";
    }

    void textsRoundTrip()
    {
        QFETCH(QString, edit);
        QFETCH(QString, var);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture f;
        QLineEdit *e = f.edit(edit);
        f.type(e, typed);
        QCOMPARE(e->text(), kept);
        // Counts digits, not text bytes: 32 digits hold 16 bytes of text, 36 hold 18.
        const int owned = var == QLatin1String("Vehicle_comments") ? 36 : 32;
        QCOMPARE(f.form.textByteCount(var), owned);
        // Compares the whole area of the variable, so the zeros after the text are checked too.
        QCOMPARE(f.bytes(var, owned), digitsOf(kept, owned));
        // setText() is not an edit by the user and must not write. If "changed" were stored,
        // loadCarInfo() would bring it back in place of the kept text.
        e->setText(QStringLiteral("changed"));
        f.form.loadCarInfo();
        QCOMPARE(e->text(), kept);
    }

    void fullTextLeavesNextTextAlone()
    {
        Fixture f;
        f.type(f.edit("modelEdit"), QStringLiteral("Golf"));
        // 19 characters, three more than fit. The model is filled first, so that an overrun of the
        // maker would spoil a text that is already there.
        f.type(f.edit("makeEdit"), QStringLiteral("0123456789abcdefXYZ"));
        QCOMPARE(f.edit("makeEdit")->text(), QStringLiteral("0123456789abcdef"));
        f.form.loadCarInfo();
        QCOMPARE(f.edit("modelEdit")->text(), QStringLiteral("Golf"));
        QCOMPARE(f.edit("makeEdit")->text(), QStringLiteral("0123456789abcdef"));
        // No write touches the bytes of the next variable.
        for (const CmdEntry &e : f.queue()) {
            // SET_MTA is the command that carries the target address; the others in the queue are
            // not looked at.
            if (quint8(e.cro.at(0)) != CCPAgreement::CcpSetMta)
                continue;
            // The address stands in bytes 4 to 7, highest byte first: 00 01 02 03 gives
            // 0x00010203. Each byte goes through quint8, because a char from 0x80 up may be
            // negative and would fill the higher bits with ones.
            const quint32 a = (quint32(quint8(e.cro.at(4))) << 24)
                | (quint32(quint8(e.cro.at(5))) << 16) | (quint32(quint8(e.cro.at(6))) << 8)
                | quint32(quint8(e.cro.at(7)));
            // The writes of "Golf" aim at the model's own bytes, so the limit is the end of its 32
            // bytes, not their start.
            QVERIFY(a < f.addr("Vehicle_model") + 32);
        }
    }

    void pasteIsCut()
    {
        Fixture f;
        QLineEdit *e = f.edit("reducerEdit");
        e->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("燃气减压器总成型号"));
        // A paste arrives as one change of nine characters, 27 bytes, so the cut has to work on a
        // whole text and not just refuse the next key. Five characters, 15 bytes, remain.
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("燃气减压器"));
        QCOMPARE(f.bytes("Vehicle_reducer", 32), digitsOf(QStringLiteral("燃气减压器"), 32));
    }

    void returnWritesAgain()
    {
        Fixture f;
        QLineEdit *e = f.edit("commEdit");
        f.type(e, QStringLiteral("x"));
        // Emptied after typing, so whatever is queued below comes from the Return key, although
        // the text has not changed since.
        f.clearQueue();
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(!f.queue().isEmpty());
        // "x" is 0x78, stored as the digits 7 and 8.
        QCOMPARE(f.bytes("Vehicle_comments", 2), QByteArray("\x07\x08", 2));
    }

    // Without a connection an edit is refused: the field shows what it
    // showed before, the user is told each time, and nothing is written.
    void disconnectedEditsChangeNothing()
    {
        Fixture f;
        RecordingNotifier notifier;
        f.setBytes("Vehicle_maker", digitsOf(QStringLiteral("Old"), 32));
        f.setRaw("Milage_total", 1234);
        f.form.loadCarInfo();
        QCoreApplication::processEvents();
        f.ccp->m_connected = false;
        QLineEdit *make = f.edit("makeEdit");
        make->setFocus();
        make->end(false);
        QTest::keyClick(make, Qt::Key_X);
        QCOMPARE(make->text(), QStringLiteral("Old"));
        QCOMPARE(notifier.messages().size(), 1);
        QCoreApplication::processEvents();
        f.field<QSpinBox>("milageSBox")->setValue(99);
        QCOMPARE(f.field<QSpinBox>("milageSBox")->value(), 1234);
        QCOMPARE(notifier.messages().size(), 2);
        QCOMPARE(notifier.messages().last().text,
                 QStringLiteral("ECU未连接或数据尚未读取完毕，请连接ECU后再试！"));
        QCOMPARE(f.bytes("Vehicle_maker", 32), digitsOf(QStringLiteral("Old"), 32));
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Milage_total")), 1234);
        QVERIFY(f.queue().isEmpty());
    }

    void fillingWritesNothing()
    {
        Fixture f;
        f.setRaw("Milage_total", 123456);
        f.setRaw("Milage_oil", 65432);
        f.setRaw("Milage_airfilter", 15000);
        f.setRaw("Milage_gasfilter", 20000);
        f.setRaw("MakeYear", 0); // below the box's 1950
        f.setRaw("vehicle_Capacity", 120); // 12000 cm3, above the box's 10000
        f.setRaw("vehicle_Engine_power", 250);
        f.setRaw("Jet_ciameter", 150); // 15.0 mm, above 9.9
        f.clearQueue();
        // A spin box reports a value set by code just as it does one set by the user. If the fill
        // let that through, the clamped values would be written: 1950 over the stored 0, and 100
        // over the stored 120.
        f.form.loadCarInfo();

        QCOMPARE(f.field<QSpinBox>("milageSBox")->value(), 123456);
        QCOMPARE(f.field<QSpinBox>("OilSBox")->value(), 65432);
        QCOMPARE(f.field<QSpinBox>("ailFilterSBox")->value(), 15000);
        QCOMPARE(f.field<QSpinBox>("gasFilterSBox")->value(), 20000);
        QCOMPARE(f.field<QSpinBox>("engineSBox")->value(), 250);
        // Shown clamped, stored values untouched.
        QCOMPARE(f.field<QSpinBox>("YearSBox")->value(), 1950);
        QCOMPARE(f.field<QSpinBox>("capacitySBox")->value(), 10000);
        QCOMPARE(f.field<QDoubleSpinBox>("JetSBox")->value(), 9.9);
        QVERIFY(f.queue().isEmpty());
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("MakeYear")), 0);
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("vehicle_Capacity")), 120);
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Jet_ciameter")), 150);

        // Only an edit by the user writes.
        QTest::keyClick(f.field<QSpinBox>("YearSBox"), Qt::Key_Up);
        // The step starts from the 1950 on show, not from the stored 0.
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("MakeYear")), 1951);
        // Editing one box must not write the others: the capacity keeps its 120 although its box
        // shows 10000.
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("vehicle_Capacity")), 120);
    }

    void boxesWrite_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("shownAfter");
        QTest::newRow("milage") << "milageSBox"
                                << "Milage_total" << 1000000 << 1000000 << 1000000;
        // 70000 is more than 16 bits can hold, so a write cut to two bytes would show.
        QTest::newRow("oil") << "OilSBox"
                             << "Milage_oil" << 70000 << 70000 << 70000;
        // 50000 is above 32767, so it would come back negative if it were read as a signed 16-bit
        // number.
        QTest::newRow("air filter") << "ailFilterSBox"
                                    << "Milage_airfilter" << 50000 << 50000 << 50000;
        QTest::newRow("gas filter") << "gasFilterSBox"
                                    << "Milage_gasfilter" << 300 << 300 << 300;
        QTest::newRow("year") << "YearSBox"
                              << "MakeYear" << 2024 << 2024 << 2024;
        // The division by 100 drops the rest: 1650 is stored as 16 and comes back as 1600.
        QTest::newRow("capacity 1650") << "capacitySBox"
                                       << "vehicle_Capacity" << 1650 << 16 << 1600;
        QTest::newRow("capacity 10000") << "capacitySBox"
                                        << "vehicle_Capacity" << 10000 << 100 << 10000;
        QTest::newRow("power 255") << "engineSBox"
                                   << "vehicle_Engine_power" << 255 << 255 << 255;
    }

    void boxesWrite()
    {
        QFETCH(QString, box);
        QFETCH(QString, var);
        QFETCH(int, value);
        QFETCH(int, raw);
        QFETCH(int, shownAfter);
        Fixture f;
        auto *sb = f.form.findChild<QSpinBox *>(box);
        // A box reports only a real change. No row uses the box's minimum, where it starts, so
        // this call always leads to a write.
        sb->setValue(value);
        QCOMPARE(f.ccp->getVarValue(var), raw);
        QVERIFY(!f.queue().isEmpty());
        // Moves the box to another value, so that the load below has to change it; this move is a
        // write of its own and is checked as well.
        sb->setValue(sb->minimum() == value ? sb->maximum() : sb->minimum());
        QCOMPARE(f.ccp->getVarValue(var), sb->value() / (box == "capacitySBox" ? 100 : 1));
        // Puts the raw value back into the mirror directly, without the form, so the last check
        // covers loading alone.
        f.setRaw(var, quint32(raw));
        f.form.loadCarInfo();
        QCOMPARE(sb->value(), shownAfter);
    }

    void jetRoundTrips()
    {
        Fixture f;
        auto *jet = f.field<QDoubleSpinBox>("JetSBox");
        // Most tenths have no exact binary form, so a conversion that cuts instead of rounding
        // could land one unit too low; hence all 100 values, in both directions.
        for (int tenths = 0; tenths <= 99; ++tenths) {
            const double mm = tenths / 10.0;
            jet->setValue(mm == 0 ? 0.1 : 0); // make sure the next one is a change
            jet->setValue(mm);
            QCOMPARE(f.ccp->getVarValue(QStringLiteral("Jet_ciameter")), tenths);
            // Moves the box away, so that the value checked below comes from the load and not from
            // the edit above.
            jet->setValue(5.5);
            f.setRaw("Jet_ciameter", quint32(tenths));
            f.form.loadCarInfo();
            QCOMPARE(jet->value(), mm);
        }
        // The loop ends at 9.9, raw 99, so one step down has to store 98.
        QTest::keyClick(jet, Qt::Key_Down);
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Jet_ciameter")), 98);
    }

    void freshMirrorShowsNothing()
    {
        Fixture f;
        QVERIFY(f.edit("makeEdit")->text().isEmpty());
        QVERIFY(f.edit("commEdit")->text().isEmpty());
        // The lowest value the box allows, not a year from the mirror: nothing has been loaded
        // here.
        QCOMPARE(f.field<QSpinBox>("YearSBox")->value(), 1950);
        QCOMPARE(f.field<QSpinBox>("milageSBox")->value(), 0);
        QVERIFY(f.queue().isEmpty());
    }

    void withoutLinkObject()
    {
        // setCCPAgreement() is not called, so loading, reading and editing all meet a form without
        // a link. Apart from the empty text there is nothing to compare; the test passes when the
        // calls return.
        CarInfoForm form(nullptr);
        form.loadCarInfo();
        QCOMPARE(form.readVarText(QStringLiteral("Vehicle_maker"), 32), QString());
        form.findChild<QSpinBox *>(QStringLiteral("milageSBox"))->setValue(5);
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("makeEdit")), "a");
    }
};

QTEST_MAIN(TestCarInfoForm)
#include "tst_carinfoform.moc"

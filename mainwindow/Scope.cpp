// The oscilloscope: channels chosen on the live panel, five plots, sampling.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ScoFile.h"
#include "ScopeChannels.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QDateTime>
#include <QPalette>
#include <QTimer>

#include <qcustomplot.h>

#include <cmath>
#include <limits>

using namespace ScopeChannels;

namespace {

// The value range each list's plot shows at start (and never less).
const QCPRange StartRanges[ListCount] = {{0, 6000}, {0, 25}, {0, 120}, {0, 5}, {-30, 30}};

constexpr double TimeWidth = 10.0; // seconds the time axis shows

// Dropping the oldest values one at a time would move every stored value on
// every tick; they go a minute's worth at a time instead.
constexpr int DropChunk = 600;

// The channel buttons in the order the lists follow their marks, each with
// its channels; the first one gives the button its colour.
struct ChannelButton
{
    mQToolButton *button;
    // An entry with one channel leaves the second slot at 0, which is itself a valid channel (the
    // engine speed), so loops over this array must stop at count.
    int channels[2];
    int count;
};

// Builds the table anew from the form's button pointers, so the form must be set up first. The
// array's size has to match the rows: a missing row would leave a null button, which
// updateScopeVarLists() would dereference. Channel 3 has no row, because it belongs to no list.
std::array<ChannelButton, 30> channelButtons(const Ui::MainGUI *ui)
{
    return {{
        {ui->r_Speed_Btn, {0}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn, {9}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn2, {10}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn3, {11}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn4, {12}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn5, {13}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn6, {14}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn7, {15}, 1},
        {ui->scop_Inj_Oil_Time_New_ENBtn8, {16}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn, {17}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn2, {18}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn3, {19}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn4, {20}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn5, {21}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn6, {22}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn7, {23}, 1},
        {ui->scop_Inj_Gas_Time_New_ENBtn8, {24}, 1},
        {ui->r_BoardTmp_Btn, {27}, 1},
        {ui->r_CoolTmp_Btn, {5}, 1},
        {ui->r_GasTmp_Btn, {4}, 1},
        {ui->r_MAPPressure_Btn, {1}, 1},
        {ui->r_GasPressure_Btn, {2}, 1},
        {ui->r_BatteryVol_Btn, {6}, 1},
        {ui->r_O2InVol_Btn, {25}, 1},
        {ui->r_O2OutVol_Btn, {26}, 1},
        {ui->r_ShortTrim_Btn, {7, 29}, 2},
        {ui->r_LongTrim_Btn, {8, 28}, 2},
        {ui->r_TimingAdvancer, {30}, 1},
        {ui->r_Inj_Oil_Res_Time_New, {31}, 1},
        {ui->r_OBDAdaptive, {32}, 1},
    }};
}

// The cylinder (1 to 8) of a per-cylinder injection-time channel.
int cylinderOf(int channel)
{
    // Valid only for channels 9 to 24. Channel 12 gives 12 - 9 + 1 = 4 and channel 20 gives 20 -
    // 17 + 1 = 4: petrol and gas of the same cylinder.
    return channel - (channel >= FirstGasTime ? FirstGasTime : FirstPetrolTime) + 1;
}

// A trace's point mark: a filled circle in the trace's colour. Drawn as a
// pixmap made once per colour; stroking the circle afresh for every point on
// every replot was most of the oscilloscope's cost.
QCPScatterStyle pointMark(const QColor &colour)
{
    const QCPScatterStyle circle(QCPScatterStyle::ssCircle, QPen(colour, 2), QBrush(colour), 1);
    QPixmap pixmap(5, 5);
    pixmap.fill(Qt::transparent);
    QCPPainter painter(&pixmap);
    painter.setAntialiasing(false);
    circle.applyTo(&painter, QPen(colour, 2));
    circle.drawShape(&painter, pixmap.width() / 2.0, pixmap.height() / 2.0);
    painter.end();
    return QCPScatterStyle(pixmap);
}

// A trace's points: the container keeps them in a vector of its own, which
// it grows by doubling as points are appended. Grown that way up to the
// bound, every step would copy the points into a larger block and leave the
// smaller one behind, free but still resident, in the heap. The container
// offers no way to make room in advance; its vector is reached through a
// member pointer instead (a protected member named through a derived class
// yields a pointer to the base's member, valid for every container).
struct TraceAccess : QCPGraphDataContainer
{
    static constexpr QVector<QCPGraphData> QCPGraphDataContainer::*points = &TraceAccess::mData;
};

QVector<QCPGraphData> &pointsOf(QCPGraphDataContainer &trace)
{
    return trace.*TraceAccess::points;
}

// The bounds are inverted so that the first value replaces both: after a single 42 the span is 42
// to 42.
const QPair<double, double> EmptySpan {std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity()};

} // namespace

// Appends the names in channel order, so a name's position in m_scopeAllVars is its channel index;
// sampling and replay rely on that when they call indexOf(). Clearing first keeps a repeated call
// from doubling the names and shifting nothing but the count.
void MainGUI::initScopeChannels()
{
    m_scopeAllVars.clear();
    m_traceColors.clear();
    for (int i = 0; i < Count; ++i) {
        const QString name = QString::fromLatin1(channel(i).name);
        m_scopeAllVars.append(name);
        m_traceColors.insert(name, QColor(channel(i).colour));
    }
}

// Needs the names from initScopeChannels(); run before it, this would insert nothing. The scale
// affects only what is drawn, as the stored samples stay unscaled.
void MainGUI::initScopeScales()
{
    for (const QString &name : qAsConst(m_scopeAllVars))
        m_scopeScale.insert(name, 1.0);
}

void MainGUI::initScopePlots()
{
    const QColor background(244, 244, 244);
    const QPen black(Qt::black, 1);
    for (int list = 0; list < ListCount; ++list) {
        QCustomPlot *plot = plotOf(ui, list);
        plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            axis->setLabel(QString());
            axis->setTickLabelColor(Qt::black);
            axis->setLabelColor(Qt::black);
            axis->setBasePen(black);
            axis->setTickPen(black);
            axis->setSubTickPen(black);
        }
        plot->yAxis->setRange(StartRanges[list]);
        plot->xAxis->setRange(0, TimeWidth);
        plot->setBackground(background);
        plot->axisRect()->setBackground(background);
        // Traces and their point marks drawn without antialiasing, lines as
        // plain segments, tick labels cached: a plot with a dozen traces is
        // drawn ten times a second while recording.
        plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeScatters);
        plot->setPlottingHint(QCP::phFastPolylines, true);
        plot->setPlottingHint(QCP::phCacheLabels, true);

        for (int i = 0; i < Count; ++i) {
            const QColor colour(channel(i).colour);
            QCPGraph *graph = plot->addGraph();
            graph->setPen(QPen(colour, 2, Qt::SolidLine));
            graph->setLineStyle(QCPGraph::lsLine);
            graph->setScatterStyle(pointMark(colour));
        }

        // The keys are seconds since 1970; the labels show the local
        // time's seconds.
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QStringLiteral("ss"));
        plot->xAxis->setTicker(ticker);
        plot->xAxis->setRange(0, TimeWidth, Qt::AlignRight);

        m_scopeSpans[size_t(list)].fill(EmptySpan);
    }
}

void MainGUI::appendScopeSample(const QString &name, double value)
{
    QVector<double> &samples = m_scopeSamples[name];
    // Room for the whole bound at once: grown step by step, every larger
    // copy would leave the smaller ones behind in the heap.
    if (samples.capacity() < ScoFile::MaxValues)
        samples.reserve(ScoFile::MaxValues);
    if (samples.size() >= ScoFile::MaxValues)
        samples.remove(0, qMin(samples.size(), DropChunk));
    samples.append(value);
}

void MainGUI::addScopePoint(int list, int channel, double key, double value)
{
    QCustomPlot *plot = plotOf(ui, list);
    QCPGraph *graph = plot->graph(channel);
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    // Room for the whole bound at once, as for the samples. Clearing the
    // trace keeps it.
    QVector<QCPGraphData> &points = pointsOf(*data);
    if (points.capacity() < ScoFile::MaxValues)
        points.reserve(ScoFile::MaxValues);
    if (data->size() >= ScoFile::MaxValues) {
        const double cut = (data->constBegin() + DropChunk)->key;
        data->removeBefore(cut);
        // Points sharing that key (a clock set back) go with it.
        if (data->size() >= ScoFile::MaxValues)
            data->removeBefore(std::nextafter(cut, std::numeric_limits<double>::infinity()));
        // The container keeps what it drops as room in front of the points
        // and gives it back only once that room is half again the points
        // held: without this a trace at its bound would grow to two and a
        // half times the bound's memory. The points move to the front now,
        // into the room the container already has.
        data->squeeze(true, false);
    }
    graph->addData(key, value);

    // Widen the value axis to everything the graph ever held, never
    // narrowing it: the start range is the smallest ever shown.
    QPair<double, double> &span = m_scopeSpans[size_t(list)][size_t(channel)];
    span.first = qMin(span.first, value);
    span.second = qMax(span.second, value);
    QCPRange range(span.first, span.second);
    range.expand(plot->yAxis->range());
    plot->yAxis->setRange(range);
}

// The span is reset along with the points, or the old extremes would widen the axis again at the
// next point. The axis itself keeps its present range, and the stored samples are not touched.
void MainGUI::clearScopeGraph(int list, int channel)
{
    plotOf(ui, list)->graph(channel)->data()->clear();
    m_scopeSpans[size_t(list)][size_t(channel)] = EmptySpan;
}

void MainGUI::m_ScopeTimerTo()
{
    // Taken once per tick, so all channels sampled in it share the same key and their points line
    // up in time.
    const double key = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    // The flag tells whether any channel button is marked, not whether the timer runs; with no
    // mark a tick stores nothing and requests nothing.
    if (!m_scopeRunning)
        return;
    for (int list : ListOrder) {
        const QStringList &names = m_scopeVars[size_t(list)];
        if (names.isEmpty())
            continue;
        for (const QString &name : names) {
            const int channel = m_scopeAllVars.indexOf(name);
            // A channel of an inactive cylinder stays chosen but gets no sample, so its trace
            // pauses until the cylinder is active again. The list test comes first because
            // cylinderOf() has a meaning only for injection times.
            if (list == TimeList && !isCylinderActive(cylinderOf(channel)))
                continue;
            const double value = m_ccp->getVarConverValue(name);
            // The unscaled value is stored and the scaled one drawn; loading a recording applies
            // the scale again in the same way.
            appendScopeSample(name, value);
            addScopePoint(list, channel, key, value * m_scopeScale.value(name));
        }
        QCustomPlot *plot = plotOf(ui, list);
        // The axis shows the last ten seconds: a key of 1000 gives 990 to 1000. Plots without
        // chosen channels were skipped above and keep their range.
        plot->xAxis->setRange(key, TimeWidth, Qt::AlignRight);
        // Queued: however many graphs got a point, the plot is drawn once.
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    // The next tick samples the answers.
    queueScopeTimeReads();
}

void MainGUI::queueScopeTimeReads()
{
    // The live panel shows the per-cylinder times from arrays of its own and
    // never reads these channels' variables, so without these reads their
    // traces would stay at what the first read after connecting gave. The
    // ECU keeps them side by side (petrol and gas of cylinder 1, then of
    // cylinder 2, ...), two bytes each: one run of reads covers every chosen
    // one; a table that kept them apart gets one read each.
    constexpr quint32 TimeBytes = 2;
    // Eight petrol and eight gas times of two bytes make 32 bytes, the longest run read at once.
    constexpr quint32 WholeBlock = 16 * TimeBytes;
    QStringList names;
    QString lowest;
    // Starting at the largest value lets the first usable address become the lowest.
    quint32 low = std::numeric_limits<quint32>::max();
    quint32 high = 0;
    for (const QString &name : m_scopeVars[size_t(TimeList)]) {
        // Channels of inactive cylinders and those with address 0 are left out, so they cannot
        // stretch the block.
        const auto addr = quint32(m_ccp->getVarAdr(name));
        if (!isCylinderActive(cylinderOf(m_scopeAllVars.indexOf(name))) || addr == 0)
            continue;
        names.append(name);
        if (addr < low) {
            low = addr;
            lowest = name;
        }
        // One past the last byte, so high - low is the length to read. With chosen times at 100
        // and 104, high is 106 and six bytes are read from 100, including the unchosen pair
        // between them.
        high = qMax(high, addr + TimeBytes);
    }
    if (names.isEmpty())
        return;
    if (high - low <= WholeBlock) {
        // The length is at most 32 here, so the cast to quint8 loses nothing.
        m_ccp->addPollingOneVar(lowest, 0, quint8(high - low));
        return;
    }
    for (const QString &name : qAsConst(names))
        m_ccp->addPollingOneVar(name);
}

void MainGUI::on_m_scopStartorStop_clicked(bool checked)
{
    ui->m_scopStartorStop->setChecked(checked);
    // The lists are brought up to date before the timer starts, so the first tick already follows
    // the marks. Stopping leaves samples and traces in place.
    m_scopeRunning = updateScopeVarLists();
    if (checked) {
        m_ScopeTimer->start();
        ui->m_scopStartorStop->setText(tr("停止"));
    } else {
        m_ScopeTimer->stop();
        ui->m_scopStartorStop->setText(tr("开始"));
    }
}

// Brings the lists in line with the marks and tells whether any button is marked. A channel
// already listed keeps its place and a new one goes to the end, so the order also depends on when
// buttons were marked.
bool MainGUI::updateScopeVarLists()
{
    bool anyMarked = false;
    for (const ChannelButton &entry : channelButtons(ui)) {
        const bool marked = entry.button->getCheckMark();
        anyMarked = anyMarked || marked;
        for (int i = 0; i < entry.count; ++i) {
            const int index = entry.channels[i];
            const QString &name = m_scopeAllVars.at(index);
            // Every channel in the button table has a list; NoList would become a huge index here.
            QStringList &names = m_scopeVars[size_t(listOf(index))];
            if (!marked)
                names.removeAll(name);
            else if (!names.contains(name))
                names.append(name);
        }
    }
    return anyMarked;
}

// Flips one button's mark and text colour, then rebuilds the choice from all marks, so the new
// mark must be set before updateScopeVarLists() reads it. A button missing from the table is left
// unchanged.
void MainGUI::toggleScopeChannel(mQToolButton *button)
{
    int colourKey = -1;
    for (const ChannelButton &entry : channelButtons(ui)) {
        if (entry.button == button)
            colourKey = entry.channels[0];
    }
    if (colourKey < 0)
        return;
    QPalette palette;
    if (button->getCheckMark()) {
        button->setCheckMark(false, Qt::black, true);
        palette.setColor(QPalette::ButtonText, Qt::black);
    } else {
        const QColor colour = m_traceColors.value(m_scopeAllVars.at(colourKey));
        button->setCheckMark(true, colour, true);
        palette.setColor(QPalette::ButtonText, colour);
    }
    button->setPalette(palette);
    m_scopeRunning = updateScopeVarLists();
}

// Qt connects slots of this form by the widget's object name, so renaming a button or its slot
// alone breaks the connection without a compile error.
void MainGUI::on_r_Speed_Btn_clicked()
{
    toggleScopeChannel(ui->r_Speed_Btn);
}

void MainGUI::on_r_MAPPressure_Btn_clicked()
{
    toggleScopeChannel(ui->r_MAPPressure_Btn);
}

void MainGUI::on_r_GasPressure_Btn_clicked()
{
    toggleScopeChannel(ui->r_GasPressure_Btn);
}

void MainGUI::on_r_GasTmp_Btn_clicked()
{
    toggleScopeChannel(ui->r_GasTmp_Btn);
}

void MainGUI::on_r_CoolTmp_Btn_clicked()
{
    toggleScopeChannel(ui->r_CoolTmp_Btn);
}

void MainGUI::on_r_BoardTmp_Btn_clicked()
{
    toggleScopeChannel(ui->r_BoardTmp_Btn);
}

void MainGUI::on_r_BatteryVol_Btn_clicked()
{
    toggleScopeChannel(ui->r_BatteryVol_Btn);
}

void MainGUI::on_r_O2InVol_Btn_clicked()
{
    toggleScopeChannel(ui->r_O2InVol_Btn);
}

void MainGUI::on_r_O2OutVol_Btn_clicked()
{
    toggleScopeChannel(ui->r_O2OutVol_Btn);
}

// One button for two channels: 7 and 29 come and go together, each trace in its own colour, while
// the button shows that of channel 7.
void MainGUI::on_r_ShortTrim_Btn_clicked()
{
    toggleScopeChannel(ui->r_ShortTrim_Btn);
}

void MainGUI::on_r_LongTrim_Btn_clicked()
{
    toggleScopeChannel(ui->r_LongTrim_Btn);
}

void MainGUI::on_r_TimingAdvancer_clicked()
{
    toggleScopeChannel(ui->r_TimingAdvancer);
}

void MainGUI::on_r_Inj_Oil_Res_Time_New_clicked()
{
    toggleScopeChannel(ui->r_Inj_Oil_Res_Time_New);
}

void MainGUI::on_r_OBDAdaptive_clicked()
{
    toggleScopeChannel(ui->r_OBDAdaptive);
}

// This button and its numbered siblings choose channels 9 to 16, the petrol times of cylinders 1
// to 8.
void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn2_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn2);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn3_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn3);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn4_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn4);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn5_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn5);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn6_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn6);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn7_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn7);
}

void MainGUI::on_scop_Inj_Oil_Time_New_ENBtn8_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Oil_Time_New_ENBtn8);
}

// The gas times follow the same pattern with channels 17 to 24.
void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn2_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn2);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn3_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn3);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn4_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn4);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn5_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn5);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn6_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn6);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn7_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn7);
}

void MainGUI::on_scop_Inj_Gas_Time_New_ENBtn8_clicked()
{
    toggleScopeChannel(ui->scop_Inj_Gas_Time_New_ENBtn8);
}

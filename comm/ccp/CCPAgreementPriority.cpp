// Writing a variable ahead of the commands already queued, for actions that
// must take effect at once even while a long batch is under way.

#include "CCPAgreement.h"

namespace {

// The ECU bytes [first, last) that a run of commands writes, following the
// transfer address from each SET_MTA through its DNLOADs.
struct WrittenBytes
{
    qint64 first = -1;
    qint64 last = -1;
    bool overlaps(const WrittenBytes &other) const
    {
        return first >= 0 && other.first >= 0 && first < other.last && other.first < last;
    }
};

} // namespace

void CCPAgreement::writeVarValueAhead(const QString &varName, double value)
{
    const int queued = m_cmdList.size();
    writeVarValue(varName, value);
    if (m_cmdList.size() <= queued)
        return; // nothing queued: not connected, no such variable, or outside the RAM window

    QList<CmdEntry> added = m_cmdList.mid(queued);
    // Whatever batch is under way, its progress must not count these.
    for (CmdEntry &entry : added)
        entry.outOfBatch = true;
    m_cmdList.erase(m_cmdList.begin() + queued, m_cmdList.end());

    WrittenBytes ours;
    {
        qint64 mta = -1;
        for (const CmdEntry &entry : added) {
            if (entry.code == CcpSetMta) {
                mta = CmdEntry::croAddress(entry.cro);
            } else if (const int n = entry.downloadedBytes(); n > 0 && mta >= 0) {
                ours.first = ours.first < 0 ? mta : qMin(ours.first, mta);
                ours.last = qMax(ours.last, mta + n);
                mta += n;
            }
        }
    }

    // A command once sent stays at the head: its answer is matched there, and
    // a DNLOAD sent twice would write twice at the moving transfer address.
    int pos = 0;
    while (pos < m_cmdList.size() && m_cmdList.at(pos).tries > 0)
        ++pos;
    // An earlier write of the same bytes must still land first, or the ECU
    // would end up with the older value.
    qint64 mta = -1;
    for (int i = 0; i < m_cmdList.size(); ++i) {
        const CmdEntry &entry = m_cmdList.at(i);
        if (entry.code == CcpSetMta) {
            mta = CmdEntry::croAddress(entry.cro);
        } else if (const int n = entry.downloadedBytes(); n > 0) {
            WrittenBytes theirs;
            if (mta >= 0) {
                theirs.first = mta;
                theirs.last = mta + n;
                mta += n;
            }
            if (ours.overlaps(theirs))
                pos = qMax(pos, i + 1);
        }
    }
    // A SET_MTA and the DNLOADs after it belong together: the ECU writes each
    // DNLOAD at the address the ones before it left.
    while (pos < m_cmdList.size()
           && (m_cmdList.at(pos).downloadedBytes() > 0
               || (pos > 0 && m_cmdList.at(pos - 1).code == CcpSetMta)))
        ++pos;

    for (int i = 0; i < added.size(); ++i)
        m_cmdList.insert(pos + i, added.at(i));
}

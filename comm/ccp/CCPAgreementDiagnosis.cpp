// Fault-code texts for the fault pages.

#include "CCPAgreement.h"

#include "FaultTexts.h"

QString CCPAgreement::getDiagnosisCode(int type, int id)
{
    return FaultTexts::diagnosisReply(
        type, id, getLanguage(),
        [this](const QString &varName, qint32 offset, quint8 bytes) {
            // Reads the mirror of ECU memory and queues no upload; a name missing from the
            // variable table gives 0.
            return getVarValue(varName, offset, bytes);
        },
        m_jsonWriter);
}

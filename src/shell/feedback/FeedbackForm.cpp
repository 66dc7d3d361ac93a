/*
 * Holds the chosen feedback type and the comment and sends them one request at a time. send()
 * checks busy and the type, then sets busy. It passes the type name and comment to the sender
 * installed with setSender, else to GetQuestionProvider. The answer shows a snack bar, clears busy
 * and emits finished.
 */
#include "FeedbackForm.h"

#include <QPointer>

#include "model/contactModel.h"
#include "state/GetQuestionProvider.h"
#include "util/Utility.h"

namespace {
// One sender for every form; empty until setSender installs one.
FeedbackForm::Sender s_sender;
}

FeedbackForm::FeedbackForm(QObject *parent) : QObject(parent) {}

void FeedbackForm::setSender(Sender sender)
{
    s_sender = std::move(sender);
}

QVariantList FeedbackForm::types() const
{
    return ContactModel::allVariant();
}

void FeedbackForm::setTypeIndex(int i)
{
    // An out-of-range index, e.g. 7 with five types, becomes -1 (none chosen) instead of being
    // rejected.
    if (i < -1 || i >= ContactModel::all().size())
        i = -1;
    if (i == m_typeIndex)
        return;
    m_typeIndex = i;
    Q_EMIT typeIndexChanged();
}

void FeedbackForm::setComment(const QString &c)
{
    if (c == m_comment)
        return;
    m_comment = c;
    Q_EMIT commentChanged();
}

QString FeedbackForm::typeName() const
{
    const auto all = ContactModel::all();
    // The bounds are checked again because the type list is read afresh here.
    return (m_typeIndex >= 0 && m_typeIndex < all.size()) ? all.at(m_typeIndex).name : QString();
}

bool FeedbackForm::send()
{
    if (m_busy)
        return false;
    if (typeName().isEmpty()) {
        Utility::instance()->snackBar({}, QStringLiteral("Choose a feedback type"));
        return false;
    }
    // busy is set before the sender runs, so an answer that arrives at once still clears it
    // afterwards.
    m_busy = true;
    Q_EMIT busyChanged();
    QPointer<FeedbackForm> self(this);
    // When the form is gone, the answer shows nothing and touches no state.
    auto done = [self](bool ok) {
        if (!self)
            return;
        Utility::instance()->snackBar({}, ok ? QStringLiteral("Message sent")
                                             : QStringLiteral("Error sending message"));
        self->m_busy = false;
        Q_EMIT self->busyChanged();
        Q_EMIT self->finished(ok);
    };
    if (s_sender) {
        // The form is passed as the context the sender's answer belongs to.
        s_sender(typeName(), m_comment, this, done);
    } else {
        GetQuestionProvider::instance()->sendFeedback(typeName(), m_comment, [done](bool ok) { done(ok); });
    }
    return true;
}

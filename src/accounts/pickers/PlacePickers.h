#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The place chain of the registration form: a state, then an LGA of that state, then
// a school of that LGA, each list fetched from the service once the choice before it
// is made.
//
// Lists are [{ id, name }] in reply order, a missing name as "" (such an entry counts
// as not chosen). Each request carries a token: a reply for a choice that is no longer
// made (another state or LGA chosen since, or the pickers gone) is dropped. A list
// that cannot be fetched clears its loading flag and sets its error text, so the
// picker can say so and offer to try again. A list that failed is also fetched again
// by itself when the connection state (`online`, which the screen binds) turns
// online from offline or not yet known: the service that could not be reached is
// back.
class PlacePickers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList stateList READ stateList NOTIFY statesChanged)
    Q_PROPERTY(QVariantList lgaList READ lgaList NOTIFY lgasChanged)
    Q_PROPERTY(QVariantList schoolList READ schoolList NOTIFY schoolsChanged)
    Q_PROPERTY(bool statesLoading READ statesLoading NOTIFY statesChanged)
    Q_PROPERTY(bool lgasLoading READ lgasLoading NOTIFY lgasChanged)
    Q_PROPERTY(bool schoolsLoading READ schoolsLoading NOTIFY schoolsChanged)
    Q_PROPERTY(QString stateError READ stateError NOTIFY statesChanged)
    Q_PROPERTY(QString lgaError READ lgaError NOTIFY lgasChanged)
    Q_PROPERTY(QString schoolError READ schoolError NOTIFY schoolsChanged)
    // Indexes of the choices in their lists, -1 while none is chosen.
    Q_PROPERTY(int selectedState READ selectedState NOTIFY selectionChanged)
    Q_PROPERTY(int selectedLga READ selectedLga NOTIFY selectionChanged)
    Q_PROPERTY(int selectedSchool READ selectedSchool NOTIFY selectionChanged)
    // The chosen names, "" while none is chosen.
    Q_PROPERTY(QString stateName READ stateName NOTIFY selectionChanged)
    Q_PROPERTY(QString lgaName READ lgaName NOTIFY selectionChanged)
    Q_PROPERTY(QString schoolName READ schoolName NOTIFY selectionChanged)
    // The connection state: true, false, or undefined while not known.
    Q_PROPERTY(QVariant online READ online WRITE setOnline NOTIFY onlineChanged)

public:
    explicit PlacePickers(QObject *parent = nullptr);

    QVariantList stateList() const { return m_states; }
    QVariantList lgaList() const { return m_lgas; }
    QVariantList schoolList() const { return m_schools; }
    bool statesLoading() const { return m_statesLoading; }
    bool lgasLoading() const { return m_lgasLoading; }
    bool schoolsLoading() const { return m_schoolsLoading; }
    QString stateError() const { return m_stateError; }
    QString lgaError() const { return m_lgaError; }
    QString schoolError() const { return m_schoolError; }
    int selectedState() const { return m_state.index; }
    int selectedLga() const { return m_lga.index; }
    int selectedSchool() const { return m_schoolIndex; }
    QString stateName() const { return m_state.index >= 0 ? m_state.name : QString(); }
    QString lgaName() const { return m_lga.index >= 0 ? m_lga.name : QString(); }
    QString schoolName() const { return m_schoolIndex >= 0 ? m_schoolName : QString(); }
    QVariant online() const { return m_online; }
    void setOnline(const QVariant &online);

    // The loaders.
    Q_INVOKABLE void getResponse();
    Q_INVOKABLE void getLGASchool(const QVariant &stateId);
    Q_INVOKABLE void getcentreSchool(const QVariant &stateId, const QVariant &lgaId);

    // The choices (an index outside its list is ignored).
    Q_INVOKABLE void chooseState(int index);
    Q_INVOKABLE void chooseLga(int index);
    Q_INVOKABLE void chooseSchool(int index);

    // "Try again" after a failed list: the states; the LGAs of the chosen state; the
    // schools of the chosen LGA.
    Q_INVOKABLE void retryStates() { getResponse(); }
    Q_INVOKABLE void retryLgas();
    Q_INVOKABLE void retrySchools();

    static QString statesFailedMessage();
    static QString lgasFailedMessage();
    static QString schoolsFailedMessage();

signals:
    void statesChanged();
    void lgasChanged();
    void schoolsChanged();
    void selectionChanged();
    void onlineChanged();

private:
    static bool isOnline(const QVariant &state) { return state.isValid() && state.toBool(); }
    // Fetches again every list that ended in an error.
    void refetchFailed();

    struct Choice
    {
        int index = -1;
        QVariant id;
        QString name;
    };
    static Choice choiceAt(const QVariantList &list, int index);

    QVariantList m_states, m_lgas, m_schools;
    bool m_statesLoading = true, m_lgasLoading = false, m_schoolsLoading = false;
    QString m_stateError, m_lgaError, m_schoolError;
    Choice m_state, m_lga;
    int m_schoolIndex = -1;
    QString m_schoolName;
    quint64 m_stateToken = 0, m_lgaToken = 0, m_schoolToken = 0;
    QVariant m_online;
};

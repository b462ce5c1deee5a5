// Where the clients are kept is chosen in the settings, and a password never gets there.

#include "Speicherwahl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class TestSpeicherwahl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void atFirstItIsTheFile();
    void aServerIsTakenOver();
    void theFileIsTakenOverAgain();
    void whatIsWrongIsSaid_data();
    void whatIsWrongIsSaid();
    void whatCanNotBeChangedNowStays();
    void aHindranceIsSaid();
    void theKeyboardAloneDoesIt();

private:
    void tippe(const QString &angabe);
    void uebernimm();
    template <typename Teil>
    Teil *teil(const char *name) const
    {
        return m_wahl->findChild<Teil *>(QLatin1String(name));
    }

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<QSettings> m_einstellungen;
    std::unique_ptr<Speicherwahl> m_wahl;
    std::optional<QString> m_antwort;
    int m_wechsel = 0;
};

void TestSpeicherwahl::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    m_einstellungen = std::make_unique<QSettings>(m_ordner->filePath(QStringLiteral("probe.ini")),
                                                  QSettings::IniFormat);
    m_antwort = QString::fromLatin1("");
    m_wechsel = 0;
    m_wahl = std::make_unique<Speicherwahl>(*m_einstellungen, [this] {
        ++m_wechsel;
        return m_antwort;
    });
    m_wahl->show();
}

void TestSpeicherwahl::cleanup()
{
    m_wahl.reset();
    m_einstellungen.reset();
}

void TestSpeicherwahl::tippe(const QString &angabe)
{
    QTest::mouseClick(teil<QRadioButton>("klientenserver"), Qt::LeftButton, {}, QPoint(8, 8));
    teil<QLineEdit>("serverangabe")->selectAll();
    QTest::keyClick(teil<QLineEdit>("serverangabe"), Qt::Key_Delete);
    QTest::keyClicks(teil<QLineEdit>("serverangabe"), angabe);
}

void TestSpeicherwahl::uebernimm()
{
    QTest::mouseClick(teil<QPushButton>("speicheruebernehmen"), Qt::LeftButton);
}

void TestSpeicherwahl::atFirstItIsTheFile()
{
    QCOMPARE(klientenserver(*m_einstellungen), QString());
    QVERIFY(teil<QRadioButton>("klientendatei")->isChecked());
    QVERIFY(!teil<QLineEdit>("serverangabe")->isEnabled());
    QVERIFY(!teil<QPushButton>("speicheruebernehmen")->isEnabled());
}

void TestSpeicherwahl::aServerIsTakenOver()
{
    tippe(QStringLiteral("host=praxis dbname=klienten"));
    QCOMPARE(m_wechsel, 0);
    QCOMPARE(klientenserver(*m_einstellungen), QString());
    uebernimm();
    QCOMPARE(m_wechsel, 1);
    QCOMPARE(klientenserver(*m_einstellungen), QStringLiteral("host=praxis dbname=klienten"));
    QVERIFY(!teil<QPushButton>("speicheruebernehmen")->isEnabled());
    QVERIFY(!teil<QLabel>("speicherworte")->text().isEmpty());
}

void TestSpeicherwahl::theFileIsTakenOverAgain()
{
    tippe(QStringLiteral("praxis"));
    uebernimm();
    QTest::mouseClick(teil<QRadioButton>("klientendatei"), Qt::LeftButton, {}, QPoint(8, 8));
    uebernimm();
    QCOMPARE(m_wechsel, 2);
    QCOMPARE(klientenserver(*m_einstellungen), QString());
}

void TestSpeicherwahl::whatIsWrongIsSaid_data()
{
    QTest::addColumn<QString>("angabe");
    QTest::addColumn<QString>("worte");
    QTest::newRow("a password") << QStringLiteral("host=praxis password=geheim")
                                << QStringLiteral("Ein Kennwort gehört nicht hierher; PostgreSQL "
                                                  "liest es aus der Datei .pgpass.");
    QTest::newRow("a password in an address")
        << QStringLiteral("postgresql://anna:geheim@praxis/klienten")
        << QStringLiteral("Ein Kennwort gehört nicht hierher; PostgreSQL liest es aus der Datei "
                          ".pgpass.");
    QTest::newRow("half a pair") << QStringLiteral("host='praxis")
                                 << QStringLiteral("Das ist weder der Name eines Dienstes noch "
                                                   "eine Verbindung.");
}

void TestSpeicherwahl::whatIsWrongIsSaid()
{
    QFETCH(QString, angabe);
    tippe(angabe);
    uebernimm();
    QTEST(teil<QLabel>("speicherworte")->text(), "worte");
    QCOMPARE(m_wechsel, 0);
    QCOMPARE(klientenserver(*m_einstellungen), QString());
    m_einstellungen->sync();
    QFile datei(m_einstellungen->fileName());
    QVERIFY(!datei.open(QIODevice::ReadOnly) || !datei.readAll().contains("geheim"));
}

void TestSpeicherwahl::whatCanNotBeChangedNowStays()
{
    m_antwort.reset();
    tippe(QStringLiteral("praxis"));
    uebernimm();
    QCOMPARE(klientenserver(*m_einstellungen), QString());
    QCOMPARE(teil<QLabel>("speicherworte")->text(),
             QStringLiteral("Es ist noch nicht alles gesichert; gewechselt wird erst danach."));
    QVERIFY(teil<QPushButton>("speicheruebernehmen")->isEnabled());
}

void TestSpeicherwahl::aHindranceIsSaid()
{
    m_antwort = QStringLiteral("Der Server der Klienten ist nicht zu erreichen.");
    tippe(QStringLiteral("praxis"));
    uebernimm();
    QCOMPARE(teil<QLabel>("speicherworte")->text(), *m_antwort);
    QCOMPARE(klientenserver(*m_einstellungen), QStringLiteral("praxis"));
}

void TestSpeicherwahl::theKeyboardAloneDoesIt()
{
    teil<QRadioButton>("klientenserver")->setFocus();
    QTest::keyClick(teil<QRadioButton>("klientenserver"), Qt::Key_Space);
    teil<QLineEdit>("serverangabe")->setFocus();
    QTest::keyClicks(teil<QLineEdit>("serverangabe"), QStringLiteral("praxis"));
    QTest::keyClick(teil<QLineEdit>("serverangabe"), Qt::Key_Return);
    QCOMPARE(klientenserver(*m_einstellungen), QStringLiteral("praxis"));
}

QTEST_MAIN(TestSpeicherwahl)
#include "TestSpeicherwahl.moc"

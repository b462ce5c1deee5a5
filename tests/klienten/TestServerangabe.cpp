// What a user types to name the practice's server.

#include "Serverangabe.h"

#include <QTest>

using Fehler = Serverangabe::Fehler;
using Paare = QList<std::pair<QString, QString>>;

class TestServerangabe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anAnswerForEveryText_data();
    void anAnswerForEveryText();
    void libpqReadsWhatWasRead_data();
    void libpqReadsWhatWasRead();
};

void TestServerangabe::anAnswerForEveryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Paare>("paare");
    QTest::addColumn<int>("fehler"); // −1: none
    const auto gut = [](const char *name, const char *text, const Paare &paare) {
        QTest::newRow(name) << QString::fromUtf8(text) << paare << -1;
    };
    const auto schlecht = [](const char *name, const char *text, Fehler fehler) {
        QTest::newRow(name) << QString::fromUtf8(text) << Paare() << static_cast<int>(fehler);
    };
    const auto paar = [](const char *wort, const char *wert) {
        return std::pair(QString::fromUtf8(wort), QString::fromUtf8(wert));
    };
    gut("a word is a service", " praxis-1.alt ", {paar("service", "praxis-1.alt")});
    gut("pairs", "host=praxis dbname=klienten",
        {paar("host", "praxis"), paar("dbname", "klienten")});
    gut("blanks around the sign", "host = praxis  port= 5433",
        {paar("host", "praxis"), paar("port", "5433")});
    gut("a value in quotes", R"(dbname='Die \'Praxis\' \\ heute' user=x)",
        {paar("dbname", R"(Die 'Praxis' \ heute)"), paar("user", "x")});
    gut("a backslash outside of quotes", R"(dbname=Die\ Praxis)", {paar("dbname", "Die Praxis")});
    gut("an empty value", "user='' host=h", {paar("user", ""), paar("host", "h")});
    gut("an address", "postgresql://anna@server:5433/klienten?sslmode=require",
        {paar("host", "server"), paar("port", "5433"), paar("user", "anna"),
         paar("dbname", "klienten"), paar("sslmode", "require")});
    gut("the other beginning of one", "postgres://server/k",
        {paar("host", "server"), paar("dbname", "k")});
    gut("a folder as the host of an address", "postgresql:///k?host=%2Frun%2Fpg",
        {paar("dbname", "k"), paar("host", "/run/pg")});
    schlecht("nothing", "", Fehler::Leer);
    schlecht("blanks", " \n\t", Fehler::Leer);
    schlecht("a password among pairs", "host=h password=geheim", Fehler::Kennwort);
    schlecht("the password of a key", "host=h sslpassword=geheim", Fehler::Kennwort);
    schlecht("a password in an address", "postgresql://anna:geheim@server/k", Fehler::Kennwort);
    schlecht("a password behind an address", "postgresql://server/k?password=x", Fehler::Kennwort);
    schlecht("two words", "meine praxis", Fehler::Unlesbar);
    schlecht("a pair without a word", "=x", Fehler::Unlesbar);
    schlecht("a quote that does not end", "host='h", Fehler::Unlesbar);
    schlecht("something behind a quote", "host='h'x", Fehler::Unlesbar);
    schlecht("a semicolon in a value", "dbname='a;b'", Fehler::Unlesbar);
    schlecht("an address of another kind", "mysql://server/k", Fehler::Unlesbar);
    schlecht("a port that is none", "postgresql://server:praxis/k", Fehler::Unlesbar);
    schlecht("an address of nothing", "postgresql://", Fehler::Unlesbar);
}

void TestServerangabe::anAnswerForEveryText()
{
    QFETCH(const QString, text);
    QFETCH(const Paare, paare);
    QFETCH(const int, fehler);
    const Serverangabe angabe = leseServerangabe(text);
    QCOMPARE(angabe.paare, paare);
    QCOMPARE(angabe.fehler ? static_cast<int>(*angabe.fehler) : -1, fehler);
}

void TestServerangabe::libpqReadsWhatWasRead_data()
{
    QTest::addColumn<Paare>("paare");
    QTest::addColumn<Paare>("sonst");
    QTest::addColumn<QString>("text");
    const std::pair host(QStringLiteral("host"), QStringLiteral("h"));
    const std::pair kurz(QStringLiteral("connect_timeout"), QStringLiteral("5"));
    const std::pair lang(QStringLiteral("connect_timeout"), QStringLiteral("60"));
    QTest::newRow("one") << Paare{host} << Paare{} << QStringLiteral("host='h'");
    QTest::newRow("what is not named is added")
        << Paare{host} << Paare{kurz} << QStringLiteral("host='h' connect_timeout='5'");
    QTest::newRow("what the user names holds")
        << Paare{host, lang} << Paare{kurz} << QStringLiteral("host='h' connect_timeout='60'");
    QTest::newRow("quotes and backslashes")
        << Paare{{QStringLiteral("dbname"), QStringLiteral(R"(Anna's \)")}} << Paare{}
        << QStringLiteral(R"(dbname='Anna\'s \\')");
}

void TestServerangabe::libpqReadsWhatWasRead()
{
    QFETCH(const Paare, paare);
    QFETCH(const Paare, sonst);
    QTEST(verbindungstext(paare, sonst), "text");
}

QTEST_APPLESS_MAIN(TestServerangabe)
#include "TestServerangabe.moc"

#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "ui/tile_pictures.h"
#include "widget_support.h"

namespace zurpa::widget_testing {

namespace {

const QString kAttentionTitle = QStringLiteral(" В Н И М А Н И Е !");
const QString kExitPrompt = QStringLiteral("Хотите выйти из игры?");
const QStringList kButtons = {QStringLiteral("Да"), QStringLiteral("Нет")};

// What the screen shows of a control: the window's own painting, as far
// as it has been flushed.
QImage OnScreen(QWidget& control) {
  QWidget& window = *control.window();
  const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
  const QPixmap shown = window.screen()->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height());
  return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Picture(const TilePicture& picture) {
  static const TilePictures pictures;
  return pictures.Of(picture).toImage().convertToFormat(QImage::Format_RGB32);
}

// The secret word's letters, each on its red tile.
std::vector<TilePicture> RedSecret(const FoZurpa& game) {
  std::vector<TilePicture> pictures;
  for (char16_t letter : game.SecretWord) pictures.push_back(RedPicture(LetterNumber(letter)));
  return pictures;
}

}  // namespace

}  // namespace zurpa::widget_testing

Q_DECLARE_METATYPE(zurpa::MessageIcon)
Q_DECLARE_METATYPE(zurpa::widget_testing::Answer)

namespace zurpa::widget_testing {

class QuestionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture<>>();
    ShowWindow(window());
  }
  void cleanup() { fixture_.reset(); }

  void boxCarriesTheQuestion_data();
  void boxCarriesTheQuestion();
  void menuAsks_data();
  void menuAsks();
  void closeAnsweredNoKeepsEverything_data();
  void closeAnsweredNoKeepsEverything();
  void exitAnsweredYesEndsTheProgram();
  void boardIsUpToDateBehindTheBox();
  void winShowsTheSecretBehindTheVictoryMessage();

 private:
  FoZurpaWindow& window() { return fixture_->window; }
  FoZurpa& game() { return fixture_->window.game(); }

  std::unique_ptr<WindowFixture<>> fixture_;
};

void QuestionsTest::boxCarriesTheQuestion_data() {
  QTest::addColumn<MessageIcon>("icon");
  QTest::addColumn<QMessageBox::Icon>("boxIcon");
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<bool>("yes");
  QTest::newRow("stop, Да") << MessageIcon::Stop << QMessageBox::Critical << Answer::Yes << true;
  QTest::newRow("exclamation, Нет") << MessageIcon::Exclamation << QMessageBox::Warning << Answer::No << false;
  QTest::newRow("question, Enter") << MessageIcon::Question << QMessageBox::Question << Answer::Enter << true;
  QTest::newRow("stop, Escape") << MessageIcon::Stop << QMessageBox::Critical << Answer::Escape << false;
  QTest::newRow("question, closed") << MessageIcon::Question << QMessageBox::Question << Answer::Close << false;
}

// The prompt and title exactly as given, the Russian buttons, Yes the
// default and No the escape button; only Yes answers Yes.
void QuestionsTest::boxCarriesTheQuestion() {
  QFETCH(MessageIcon, icon);
  QFETCH(QMessageBox::Icon, boxIcon);
  QFETCH(Answer, answer);
  QFETCH(bool, yes);
  BoxAnswerer answerer({answer});
  QCOMPARE(fixture_->host.AskYesNo(u"Начать новую игру?", u" В Н И М А Н И Е !", icon), yes);
  QCOMPARE(answerer.seen().size(), 1u);
  const SeenBox& box = answerer.seen().front();
  QCOMPARE(box.text, QStringLiteral("Начать новую игру?"));
  QCOMPARE(box.title, kAttentionTitle);
  QCOMPARE(box.icon, boxIcon);
  QCOMPARE(box.buttons, kButtons);
  QCOMPARE(box.defaultButton, QStringLiteral("Да"));
  QCOMPARE(box.escapeButton, QStringLiteral("Нет"));
}

// Each menu question, asked by a real click and answered No.
void QuestionsTest::menuAsks_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QString>("prompt");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::newRow("новая") << "Label1_0" << QPoint() << "Начать новую игру?" << QMessageBox::Warning;
  QTest::newRow("выход") << "Label1_1" << QPoint() << kExitPrompt << QMessageBox::Critical;
  QTest::newRow("слово:") << "Label1_3" << QPoint()
                          << "Сдаетесь? Хотите посмотреть загаданное слово?" << QMessageBox::Warning;
  QTest::newRow("frame of новая") << "Frame1_0" << QPoint(2, 2) << kExitPrompt << QMessageBox::Critical;
}

void QuestionsTest::menuAsks() {
  QFETCH(QString, control);
  QFETCH(QPoint, at);
  QFETCH(QString, prompt);
  QFETCH(QMessageBox::Icon, icon);
  const Word secret = game().SecretWord;
  BoxAnswerer answerer({Answer::No});
  Click(Control(window(), control), Qt::LeftButton, {}, at);
  QCOMPARE(answerer.seen().size(), 1u);
  QCOMPARE(answerer.seen().front().text, prompt);
  QCOMPARE(answerer.seen().front().title, kAttentionTitle);
  QCOMPARE(answerer.seen().front().icon, icon);
  QVERIFY(game().SecretWord == secret);
  QVERIFY(!game().GameOver);
}

void QuestionsTest::closeAnsweredNoKeepsEverything_data() {
  QTest::addColumn<Answer>("answer");
  QTest::newRow("Нет") << Answer::No;
  QTest::newRow("Escape") << Answer::Escape;
  QTest::newRow("box closed") << Answer::Close;
}

// The close request asks the exit question; any answer but Yes leaves the
// window open with the game, an open rules panel included, as it was.
void QuestionsTest::closeAnsweredNoKeepsEverything() {
  QFETCH(Answer, answer);
  Click(Control(window(), QStringLiteral("ImAlfa_7")), Qt::LeftButton);
  Click(Control(window(), QStringLiteral("Label1_2")), Qt::LeftButton);
  const Word secret = game().SecretWord;
  BoxAnswerer answerer({answer});
  QVERIFY(!window().close());
  QCOMPARE(answerer.seen().size(), 1u);
  QCOMPARE(answerer.seen().front().text, kExitPrompt);
  QCOMPARE(answerer.seen().front().icon, QMessageBox::Critical);
  QVERIFY(window().isVisible());
  QVERIFY(Control(window(), QStringLiteral("FrHelp")).isVisible());
  QVERIFY(game().HeldFromAlphabet);
  QVERIFY(game().SecretWord == secret);
}

// In a process of its own, with the desktop host: Yes ends the program at
// once with status 0, and the close request never comes back.
void QuestionsTest::exitAnsweredYesEndsTheProgram() {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), fixture_->folder.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(END_PROGRAM_PROBE));
  QVERIFY(probe.waitForFinished(20000));
  QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
  QCOMPARE(probe.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), kExitPrompt + QLatin1Char('\n'));
}

// Whatever the game changed before it asks stands on the screen behind the box.
void QuestionsTest::boardIsUpToDateBehindTheBox() {
  game().LabKol[0] = {u"3", Rgb{0, 255, 0}, true};
  game().ImOtvet[1].picture = RedPicture(5);
  BoxAnswerer answerer({Answer::No}, [this](const SeenBox&) {
    const auto& label = static_cast<QLabel&>(Control(window(), QStringLiteral("LabKol_0")));
    QCOMPARE(label.text(), QStringLiteral("3"));
    QVERIFY(label.isVisible());
    QCOMPARE(OnScreen(Control(window(), QStringLiteral("ImOtvet_1"))), Picture(RedPicture(5)));
  });
  QVERIFY(!window().close());
  QCOMPARE(answerer.seen().size(), 1u);
}

// The winning word played with the mouse: the victory message stands in
// front of the secret in red on the word row and the count "5"; No, then No
// to the exit question, leaves the game won.
void QuestionsTest::winShowsTheSecretBehindTheVictoryMessage() {
  EnterWord(window(), std::u16string_view(game().SecretWord.data(), kRowLength));
  QWidget& countLabel = Control(window(), QStringLiteral("LabKol_0"));
  QVERIFY(countLabel.isVisible());
  BoxAnswerer answerer({Answer::No, Answer::No}, [&](const SeenBox& box) {
    if (box.title != QStringLiteral(" П О Б Е Д А !")) return;
    QCOMPARE(static_cast<QLabel&>(countLabel).text(), QStringLiteral("5"));
    QVERIFY(countLabel.isVisible());
    const std::vector<TilePicture> secret = RedSecret(game());
    for (int k = 0; k < kWordTiles; ++k)
      QCOMPARE(OnScreen(Control(window(), Indexed("ImOtvet", k))), Picture(secret[static_cast<std::size_t>(k)]));
  });
  Click(countLabel, Qt::LeftButton);
  QCOMPARE(answerer.seen().size(), 2u);
  QCOMPARE(answerer.seen()[0].icon, QMessageBox::Question);
  QCOMPARE(answerer.seen()[1].text, kExitPrompt);
  QVERIFY(game().GameOver);
  QVERIFY(window().isVisible());
}

int RunQuestionTests(int argc, char** argv) {
  QuestionsTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace zurpa::widget_testing

#include "questions_test.moc"

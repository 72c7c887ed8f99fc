// Random and mutated tester replies fed to the window's reply handler. Run under ASan/UBSan by
// dev.sh test, this is the project's fuzz harness for the message handling.
#include "Form1Fixture.h"

#include "tester/Protocol.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <set>

using vexa::test::Form1Fixture;

TEST_F(Form1Fixture, MessageFuzz)
{
    startForm();
    static const char* tags[] = {"2751K_VERS", "2751K_COMG", "2751K_COMD", "2751K_GAMX", "2751K_GTMX",
                                 "2751K_GFMX", "2751K_GDMX", "2751K_EEPR", "2751K_GAVA", "2751K_GTVA",
                                 "2751K_GFVA", "2751K_GDVA"};
    static const char alphabet[] = "0123456789 |+-x\0\xFF";
    QRandomGenerator rng(20261215);
    const int rounds = qEnvironmentVariableIntValue("VEXA_FUZZ_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("VEXA_FUZZ_ROUNDS")
                           : 20000;
    for (int i = 0; i < rounds; ++i) {
        QByteArray data;
        const int kind = rng.bounded(4);
        if (kind == 0) { // bytes of any value, any length
            data.resize(rng.bounded(70));
            for (char& ch : data)
                ch = char(rng.bounded(256));
        } else { // a real tag followed by field-like characters, often short
            data = tags[rng.bounded(12)];
            const int tail = kind == 1 ? rng.bounded(6) : rng.bounded(60);
            for (int k = 0; k < tail; ++k)
                data.append(alphabet[rng.bounded(int(sizeof alphabet) - 1)]);
            if (kind == 3)
                data.resize(64, '\0');
        }
        form->btnEEPROMClick(); // a request out: Timer1 runs
        const qsizetype before = controlsOf(*form).Memo1->lineCount();
        feed(data);
        // Only an EEPROM reply chains a new timed request.
        if (!data.startsWith("2751K_EEPR")) {
            ASSERT_FALSE(form->model().session().timer1().enabled()) << "round " << i;
        }
        form->model().session().stopReplyTimers();
        ASSERT_GT(controlsOf(*form).Memo1->lineCount(), before) << "round " << i;
        if (controlsOf(*form).Memo1->lineCount() > 50000)
            controlsOf(*form).Memo1->clearLog();
    }
    // Whatever came, the window is usable again: Home gives the start view.
    form->btnHomeClick();
    EXPECT_FALSE(controlsOf(*form).btnReport->isEnabled());
}

// The libFuzzer recipe cannot find the tags by itself (they are compared in Qt code that is not
// instrumented): its seed corpus must reach every tag handler, and its dictionary name every tag.
TEST(FuzzSeeds, CorpusReachesEveryTagAndTheDictionaryNamesThem)
{
    const QDir corpus(QStringLiteral(VEXA_SOURCE_DIR "/fuzz/corpus"));
    std::set<int> seeded;
    for (const QString& name : corpus.entryList(QDir::Files)) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll().left(64);
        const auto tag = vexa::tester::matchTag(
            vexa::tester::messageFromBytes(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())));
        if (tag)
            seeded.insert(int(*tag));
    }
    EXPECT_EQ(seeded.size(), size_t(vexa::tester::kTagCount));

    QFile dict(QStringLiteral(VEXA_SOURCE_DIR "/fuzz/tags.dict"));
    ASSERT_TRUE(dict.open(QIODevice::ReadOnly));
    const QByteArray text = dict.readAll();
    for (int t = 0; t < vexa::tester::kTagCount; ++t)
        EXPECT_TRUE(text.contains("\"" + vexa::tester::tagText(vexa::tester::Tag(t)).toLatin1() + "\"")) << t;
}

/*
 * Runs the Localizer against one small CSV table: which text a term gives, when the fallback
 * language steps in, and how labels and content react. Localizer is used through static calls, so
 * the fixture calls Init for each test before anything is looked up. Tests then change the
 * language, add a table or edit the settings, and read the result through GetLocalized or a
 * spawned Label.
 */
#include "Engine/Text/Label.h"
#include "Subsystem/Localize/LocalizationExtensions.h"
#include "Subsystem/Localize/LocalizationSettings.h"
#include "Subsystem/Localize/LocalizedText.h"
#include "Subsystem/Localize/Localizer.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LocalizerTest : ServicesTest {
    LocalizerTest() {
        const auto table = New<TextAsset>();
        // The rows stop at different columns on purpose: blank has an English cell that is empty,
        // short ends before the English column, and bare ends before both languages.
        table->Text =
            "term,description,Russian,English\n"
            "hello,,Privet,Hi\n"
            "blank,,Pusto,\n"
            "short,,Korotko\n"
            "bare,\n"
            "level,,,Level {0}\n"
            "broken,,,Level {1}\n";
        settings->supportedLanguages = {SystemLanguage::English, SystemLanguage::Russian};
        settings->fallbackLanguage = SystemLanguage::Russian;
        settings->builtInLocalizations = {table};
        Localizer::Init(*settings);
    }

    Ref<LocalizationSettings> settings = New<LocalizationSettings>();
};

// An empty cell counts as a translation, so blank gives "" and not Pusto, while short has no
// English cell and gives Korotko. Terms are case-sensitive: "Hello" is unknown, comes back as its
// own text and is the one term reported as missing.
TEST_F(LocalizerTest, OnlyAnAbsentTextFallsBack) {
    std::vector<std::string> missing;
    Localizer::OnTermMissing().Add(this, [&](const std::string& term) { missing.push_back(term); });

    EXPECT_EQ(GetLocalized("hello"), "Hi");
    EXPECT_EQ(GetLocalized("blank"), "");
    EXPECT_EQ(GetLocalized(Term("short")), "Korotko");
    EXPECT_EQ(GetLocalized("Hello"), "Hello");
    EXPECT_EQ(GetLocalized(std::nullopt), "localization:null");
    EXPECT_THAT(missing, ElementsAre("Hello"));

    // The table has no Greek column, so short now has neither an English nor a fallback text and
    // shows its own key.
    settings->fallbackLanguage = SystemLanguage::Greek;
    Localizer::Init(*settings);
    EXPECT_EQ(GetLocalized("short"), "short");
    EXPECT_THAT(Localizer::GetTermsList(), ElementsAre("", "hello", "blank", "short", "bare", "level", "broken"));
}

TEST_F(LocalizerTest, ALaterTableOverridesOnlyTheLanguagesThatItHas) {
    Localizer::ReadLocalizations("term,description,Klingon,French,English\nhello,,nuqneH,Salut,Hello\n");
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("Unknown language: 'Klingon' !")));
    EXPECT_EQ(GetLocalized("hello"), "Hello");

    // French is not among the supported languages, so Salut is not used. The Russian fallback
    // still comes from the first table, as the later one has no Russian column.
    Localizer::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(GetLocalized("hello"), "Privet");
    settings->startSystemDefault = true;
    Localizer::SetDefaultLanguage();
    EXPECT_EQ(Localizer::CurrentLanguage(), SystemLanguage::English);
}

TEST_F(LocalizerTest, AFaultyFormatIsLoggedAndShownAsItIs) {
    EXPECT_EQ(GetLocalizedFormat("level", 5), "Level 5");
    // With one argument {0} is the only valid index, so {1} cannot be filled and the raw text is
    // returned.
    EXPECT_EQ(GetLocalizedFormat("broken", 5), "Level {1}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'broken'")));
}

TEST_F(LocalizerTest, ALabelFollowsTheLanguageWhileItIsShown) {
    SceneObject& object = Spawn("components: { LocalizedText: { term: hello }, Label: {} }");
    const Label& label = *object.GetComponent<Label>();
    EXPECT_EQ(label.Text(), "Hi");
    Localizer::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(label.Text(), "Privet");

    // A switch made while the object is inactive leaves the old text; activating the object brings
    // the label up to date.
    object.SetActive(false);
    Localizer::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(label.Text(), "Privet");
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "Hi");

    object.GetComponent<LocalizedText>()->SetTerm("");
    EXPECT_EQ(label.Text(), "");
}

TEST_F(LocalizerTest, ContentCanBeHeldToTheTermsOfTheTable) {
    // After this call an unknown term fails while content is read, and the message names both the
    // term and the object that holds it.
    Term::RejectUnknown();
    Spawn("components: { LocalizedText: { term: hello } }");
    EXPECT_THAT(
        [&] { Spawn("children: { Title: { components: { LocalizedText: { term: helo } } } }"); },
        testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("no term 'helo'"), HasSubstr("Title"))));
}

TEST_F(LocalizerTest, TheGameSpeaksEnglish) {
    // The content is mounted before Init runs without the fixture's settings, because the term
    // looked up here is not in the small table.
    MountGameContent();
    Localizer::Init();
    EXPECT_EQ(GetLocalizedFormat("timer/format/seconds", 5), "5s");
}

}  // namespace
}  // namespace Fernhollow

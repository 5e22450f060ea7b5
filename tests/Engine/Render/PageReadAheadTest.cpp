/*
 * Checks a read-ahead that works across two starts: what one PageReadAhead was asked for goes into
 * a list file, and the next one decodes the listed pages before they are wanted. A test builds it
 * from the list path, the page folder and a decoder, calls Take and Finish, then looks at the
 * decoder's notes and the list text. Decoding may run on other threads, so the notes are written
 * and copied under one mutex.
 */
#include <mutex>

#include "Engine/Render/Device/PageReadAhead.h"
#include "Engine/System/Files/Files.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Decodes a page into a bitmap as wide as its name is long, and notes what it was asked for, from any thread.
class PageReadAheadTest : public EngineTest {
protected:
    PageReadAhead::Decoder Decoder() {
        return [this](const std::filesystem::path& file) {
            const std::scoped_lock lock(_mutex);
            // Noted before the throw below, so a decode that fails leaves its name here too.
            _decoded.push_back(file.lexically_relative(Folder()).string());
            if (file.filename() == "broken.qoi") throw std::runtime_error("Cannot read broken.qoi");
            return Bitmap({int(file.filename().string().size()), 1});
        };
    }

    std::filesystem::path Folder() const { return DataFolder() / "program"; }
    std::filesystem::path List() const { return DataFolder() / "start-pages"; }

    // Hands out a copy made under the lock, so a decode still running cannot change the vector
    // while a matcher walks it.
    std::vector<std::string> Decoded() {
        const std::scoped_lock lock(_mutex);
        return _decoded;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _decoded;
};

TEST_F(PageReadAheadTest, TheNextStartReadsAheadWhatThisOneLoaded) {
    {
        PageReadAhead pages(List(), Folder(), Decoder());
        // There is no list yet, so nothing is ready and Take comes back empty, but the name is
        // still remembered for the list.
        EXPECT_FALSE(pages.Take(Folder() / "atlas/ui.qoi"));
        pages.Take(Folder() / "atlas/items.qoi");
        // A repeat adds no second line and does not move the page: the list keeps the order of
        // first requests.
        pages.Take(Folder() / "atlas/ui.qoi");
        pages.Finish();
        // Comes after Finish, so the map stays out of the list.
        pages.Take(Folder() / "atlas/map.qoi");
    }
    EXPECT_EQ(Files::Read(List()), "atlas/ui.qoi\natlas/items.qoi\n");

    PageReadAhead pages(List(), Folder(), Decoder());
    // The width tells whose bitmap this is: "items.qoi" has 9 characters.
    EXPECT_EQ(pages.Take(Folder() / "atlas/items.qoi")->size.x, 9);
    // A page read ahead is handed over once; a second request finds nothing.
    EXPECT_FALSE(pages.Take(Folder() / "atlas/items.qoi"));
    pages.Take(Folder() / "atlas/bag.qoi");
    pages.Finish();
    EXPECT_FALSE(pages.Take(Folder() / "atlas/ui.qoi"));
    // Only the second start had a list; what was read ahead in vain is dropped.
    EXPECT_THAT(Decoded(), UnorderedElementsAre("atlas/ui.qoi", "atlas/items.qoi"));
    // The list holds what this start took before Finish, so the unused ui page drops out and the
    // bag joins.
    EXPECT_EQ(Files::Read(List()), "atlas/items.qoi\natlas/bag.qoi\n");
}

TEST_F(PageReadAheadTest, ANameThatLeadsOutsideTheFolderIsNotRead) {
    // Three names must be refused: one climbs up, one is absolute, and in the third "atlas/.."
    // cancels out and leaves "../up.qoi". The empty line is passed over without a message, hence
    // the count of 3 below.
    Files::WriteAtomically(List(), "../secret.qoi\n/etc/passwd\natlas/../../up.qoi\n\natlas/ui.qoi\n");
    PageReadAhead pages(List(), Folder(), Decoder());
    pages.Finish();
    EXPECT_THAT(Decoded(), ElementsAre("atlas/ui.qoi"));
    EXPECT_EQ(std::ranges::count_if(
                  Lines(),
                  [](const std::string& line) { return line.find("lies outside the content") != std::string::npos; }),
              3);
}

TEST_F(PageReadAheadTest, AFailedReadAheadFailsOnlyTheLoadOfThatPage) {
    Files::WriteAtomically(List(), "broken.qoi\nmissing.qoi\n");
    PageReadAhead pages(List(), Folder(), Decoder());
    // The exception thrown while decoding is kept and comes out of Take for that page, not out of
    // the constructor or Finish.
    EXPECT_THAT([&] { pages.Take(Folder() / "broken.qoi"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("broken.qoi")));
    pages.Finish();
    // A page that failed was still asked for and stays listed; the other one was not taken and
    // goes.
    EXPECT_EQ(Files::Read(List()), "broken.qoi\n");
}

TEST_F(PageReadAheadTest, WithoutAPlaceForTheListNothingIsReadOrKept) {
    // An empty list path switches the whole thing off: the decoder is not called and no file
    // appears.
    PageReadAhead pages({}, Folder(), Decoder());
    pages.Take(Folder() / "ui.qoi");
    pages.Finish();
    EXPECT_THAT(Decoded(), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
}

}  // namespace
}  // namespace Fernhollow

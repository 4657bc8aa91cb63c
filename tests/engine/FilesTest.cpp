/*
 * Checks how files are found, replaced and parsed, working with real files in the device's save
 * folder. Property lists are exchanged with Python's plistlib as an independent reader and writer,
 * while malformed ones are parsed straight from strings. Dictionaries are compared by their
 * serialised text, which covers everything nested in them.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Array.h"
#include "engine/core/Integer.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "tests/harness/Device.h"
#include "tests/harness/FullDisk.h"

namespace engine {
namespace {

using namespace testing;

class FilesTest : public Test {
protected:
    std::string pathOf(const std::string& name) const { return device.saveFolder() / name; }

    // The script finds the path of list.plist in sys.argv[1]. A failed assert or another uncaught
    // Python error ends it with a non-zero status, which gives false here.
    bool runPython(const std::string& script) const {
        files::writeAtomically(pathOf("script.py"), "import datetime, plistlib, sys\n" + script);
        return std::system((PYTHON " " + pathOf("script.py") + " " + pathOf("list.plist")).c_str()) == 0;
    }

    harness::Device device;
};

TEST_F(FilesTest, AssetsComeFromTheFirstFolderThatHoldsThemThenFromTheRoot) {
    // The files are empty because only the path that is found matters. "both" exists in three
    // places, to show which one wins.
    for (const char* name : {"a/both", "b/both", "b/second", "both", "root"}) {
        std::filesystem::create_directories(std::filesystem::path(pathOf(name)).parent_path());
        files::writeAtomically(pathOf(name), "");
    }
    files::setFolders(device.saveFolder(), device.saveFolder());
    files::setSearchPaths({"absent", "a", "b"});

    EXPECT_EQ(files::findAsset("both"), pathOf("a/both"));
    EXPECT_EQ(files::findAsset("second"), pathOf("b/second"));
    EXPECT_EQ(files::findAsset("root"), pathOf("root"));
    EXPECT_EQ(files::findAsset("nowhere"), std::nullopt);
}

TEST_F(FilesTest, AWriteToAFullDiskLeavesTheOldFileWholeAndNoLitter) {
    ASSERT_TRUE(files::writeAtomically(pathOf("save"), "old"));
    {
        const harness::FullDisk full;
        EXPECT_FALSE(files::writeAtomically(pathOf("save"), std::string(1000, 'x')));
    }
    EXPECT_EQ(files::read(pathOf("save")), "old");
    // Counts the folder's entries. Just "save" may remain, so a temporary file left by the failed
    // write would show up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.saveFolder()), {}), 1);
}

TEST_F(FilesTest, PropertyListsGoToAndFromPythonUnharmed) {
    // The doubled backslash leaves the escape for Python to decode. 2**40 does not fit in 32 bits.
    const std::string sample =
        "sample = {'text': '<a> & \\u00e9', 'blank': ' ', 'empty': '', 'count': -3, 'huge': 2**40, 'flag': "
        "True,\n"
        "  'real': 0.5, 'data': b'bytes', 'day': datetime.datetime(2020, 1, 2), 'list': [{'k': 'v'}, [], "
        "{}]}\n";
    ASSERT_TRUE(runPython(sample + "with open(sys.argv[1], 'wb') as f: plistlib.dump(sample, f)"));

    const auto list = plist::readFile(pathOf("list.plist"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text("text"), "<a> & é");
    EXPECT_EQ(list->get<Integer>("count")->value(), -3);

    list->setText("added", "here");
    ASSERT_TRUE(plist::writeFile(*list, pathOf("list.plist")));
    // Compares the whole dictionary, so values that are not read above, such as the date and the
    // bytes, must survive the round trip too.
    EXPECT_TRUE(
        runPython(sample + "assert plistlib.load(open(sys.argv[1], 'rb')) == sample | {'added': 'here'}"));
}

TEST(PropertyListTest, MalformedOrAbsurdlyNestedXmlGivesNull) {
    std::string opening;
    std::string closing;
    // The tags are balanced, so depth alone is the reason to reject this case. A parser that
    // recursed without a limit could run out of stack.
    for (int depth = 0; depth < 100000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    const std::vector<std::string> cases = {
        "",
        "not xml",
        "<plist><dict><key>cut</key><string>sho",
        "<plist><array/></plist>",
        "<html><dict/></html>",
        "<plist><dict><key>no value</key></dict></plist>",
        "<plist><dict><string>no</string><string>key</string></dict></plist>",
        "<plist><dict><key>k</key><array><unknown/></array></dict></plist>",
        "<plist><dict><key>k</key>" + opening + closing + "</dict></plist>",
    };
    for (const std::string& xml : cases) {
        // The message is cut short because the nested case is about 1.5 million characters long.
        EXPECT_FALSE(plist::parse(xml)) << xml.substr(0, 80);
    }
}

TEST(DictionaryTest, ADeepCopySharesNoContainerWithItsOriginal) {
    const auto original = plist::parse("<plist><dict><key>list</key><array><dict/></array></dict></plist>");
    const std::string before = plist::serialise(*original);

    const auto copy = original->deepCopy();
    // Changes the copy at two levels, the inner dictionary and then the list around it, so sharing
    // either would alter the original's text.
    dynamic_cast<Dictionary&>(*copy->get<Array<>>("list")->at(0)).setText("key", "value");
    copy->get<Array<>>("list")->add(makeRef<Integer>(1));

    EXPECT_EQ(plist::serialise(*original), before);
}

}  // namespace
}  // namespace engine

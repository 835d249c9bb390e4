/*
 * Tests AssembleInterfaceFile, which reads the .xml sources in a directory and joins their objects
 * under one KelInterface root in a file named GullWake.li. The fixture gives each test a temporary
 * directory named after the process id and empties it before and after the test. The first test
 * reads the result back with gw::XmlParser to check the order of the objects. The second test
 * expects a std::runtime_error that names the broken source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/xml_parser.h"
#include "tools/gwdata/interface_file.h"

namespace gwdata {
namespace {

namespace fs = std::filesystem;

std::string Object(const std::string& cls, const std::string& name) {
  return "<o c=\"" + cls + "\"><p n=\"Name\">" + name + "</p><p n=\"ParentName\">Screen</p></o>";
}

std::string Document(const std::string& objects) {
  return "<?xml version=\"1.0\"?>\n<!-- a window -->\n<KelInterface>\n" + objects + "\n</KelInterface>\n";
}

class InterfaceFile : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps concurrent test processes apart, and remove_all clears anything left by
    // an earlier run with the same id.
    dir_ = fs::temp_directory_path() / ("gwdata_interface_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }

  fs::path dir_;
};

TEST_F(InterfaceFile, JoinsTheDefaultsFirstThenTheWindowsByName) {
  Write("WTitle.xml", Document(Object("TKelForm", "WTitle") + Object("TKelLabel", "WTitle_LName")));
  Write("Defaults.xml", Document("<o c=\"TKelDefaults\"><p n=\"DefLine\">TKelLabel;Visible;True</p></o>"));
  Write("WAbout.xml", Document(Object("TKelForm", "WAbout")));
  // This file has no .xml ending and must be ignored, because the root may hold exactly four
  // objects.
  Write("handlers.txt", "not a window");
  const DataEntry file = AssembleInterfaceFile(dir_);
  EXPECT_EQ(file.name, "GullWake.li");
  const std::string text(file.bytes.begin(), file.bytes.end());
  gw::XmlParser parser;
  parser.LoadFromText(text);
  const gw::XmlTag* root = parser.GetTag(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name, "KelInterface");
  ASSERT_EQ(root->TagCount(), 4);
  EXPECT_EQ(root->GetTag(0)->AttributeByName("c")->Value, "TKelDefaults");
  // The defaults object comes first even though Defaults.xml sorts between WAbout.xml and
  // WTitle.xml. The windows then follow by file name, and objects within WTitle.xml keep their
  // source order. The first p tag in each Object is its Name.
  const char* names[] = {"WAbout", "WTitle", "WTitle_LName"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(root->GetTag(k + 1)->TagByName("p")->Text, names[k]);
  }
  EXPECT_EQ(text.find("a window"), std::string::npos) << "comments outside the objects stay in the sources";
}

TEST_F(InterfaceFile, ASourceThatIsNoInterfaceDocumentStopsTheBuild) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"<Interface><o c=\"TKelForm\"/></Interface>", "another root"},
      {"<KelInterface><p n=\"Name\">W</p></KelInterface>", "a tag other than o"},
      {"", "empty"},
  };
  // Every case rewrites the same file name, so only one broken source exists at a time, and the
  // exception text must name it.
  for (const auto& c : cases) {
    Write("WBroken.xml", c.text);
    try {
      AssembleInterfaceFile(dir_);
      ADD_FAILURE() << c.why;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("WBroken.xml"), std::string::npos) << c.why;
    }
  }
}

}  // namespace
}  // namespace gwdata

/*
 * Checks two readers of Android build input: a tree of Gradle scopes that is edited and written
 * back, and an XML plugin definition that yields activities, receivers, libraries and
 * dependencies. The Gradle tests compare the exact text, so tabs and blank lines count. The plugin
 * tests write a definition to a temporary folder and load it through a filter that turns away
 * nodes with a skip attribute.
 */
#include "base/Files.h"
#include "native/buildtools/GradleFile.h"
#include "native/buildtools/Plugin.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;

TEST(GradleFile, IsEditedAndWrittenBackWithTabs) {
    TempFolder folder;
    Files::Write(folder / "build.gradle",
                 std::string(GradleFile::kGeneratedMarker) +
                     "\napply x\n\nandroid{\n defaultConfig {\n  minSdkVersion 16\n\n"
                     "  flag a\n  flag b\n }\n lint { quiet true }\n}\n");
    GradleFile script;
    script.Read(folder / "build.gradle");
    // The key exists, so its value changes in place. versionCode does not, so the next call adds
    // it at the end of the scope.
    script.SetValueForKey("android.defaultConfig", "minSdkVersion", "21");
    script.SetValueForKey("android.defaultConfig", "versionCode", "3");
    // There is no such scope, and the text below shows that the edit is dropped without creating
    // one.
    script.SetValueForKey("android.missing", "versionCode", "4");
    // Removes both flag lines, not just the first.
    dynamic_cast<ScopeNode&>(*script.GetNodeByPath("android.defaultConfig")).RemoveNode("flag");
    script.Write(folder / "build.gradle");

    // Blank lines inside a scope go, while the one at the top level stays. The scope written on
    // one line is opened out and keeps the spaces around its content.
    EXPECT_EQ(Files::Read(folder / "build.gradle"),
              "apply x\n\nandroid {\n\tdefaultConfig {\n\t\tminSdkVersion 21\n\t\tversionCode 3\n\t}\n"
              "\tlint {\n\t\t quiet true \n\t}\n}");
    EXPECT_NE(script.GetNodeByPath("android.lint.quiet"), nullptr);
    // A gap below a known scope gives null, but an unknown name at the top level throws.
    EXPECT_EQ(script.GetNodeByPath("android.missing.deeper"), nullptr);
    EXPECT_THROW(script.GetNodeByPath("missing"), std::out_of_range);
}

TEST(GradleFile, DropsTheExportersMarkerWhereverItStandsAndWritesTheSameTextTwice) {
    const std::string marker(GradleFile::kGeneratedMarker);
    const std::pair<std::string, std::string> cases[] = {
        {"\n" + marker + "\n\n" + marker + "\napply x", "apply x"},
        // A brace with nothing before it opens no scope, and leaves the marker on its own.
        {"{ " + marker + "\napply x", "apply x"},
        {"a {}" + marker, "a {\n}"},
        {"a {" + marker + "}", "a {\n}"},
        {"a {\n" + marker + "\n}", "a {\n}"},
        {"apply x\n" + marker + "\napply y", "apply x\napply y"},
        {"a {\n// " + marker + "\n}", "a {\n\t// " + marker + "\n}"},
    };
    for (const auto& [text, written] : cases) {
        GradleFile script;
        script.Parse(text);
        EXPECT_EQ(script.ToString(), written) << text;
        // Parse replaces the tree that is there; if it added to it, the text would come out
        // doubled.
        script.Parse(script.ToString());
        EXPECT_EQ(script.ToString(), written) << "written twice: " << text;
    }
}

TEST(GradleFile, UnbalancedBracesFailAndLeaveTheTree) {
    GradleFile script;
    script.Parse("a {\n}");
    // One closing brace too many, then one too few, since the last one closes only c. The scopes
    // read before the failure must not show up in the tree.
    EXPECT_THROW(script.Parse("b {\n}\n}"), std::runtime_error);
    EXPECT_THROW(script.Parse("b {\nc {\n}"), std::runtime_error);
    EXPECT_EQ(script.ToString(), "a {\n}");
}

class PluginDefinition : public Test {
protected:
    // Overwrites the same file at each call. The folder belongs to the fixture, so paths inside it
    // stay valid for the whole test.
    android::Plugin Load(const std::string& platforms) {
        Files::Write(m_Folder / "a.plugin", "<plugin>" + platforms + "</plugin>");
        android::Plugin plugin(m_Folder / "a.plugin",
                               [](const XmlElement& node) { return !node.Attribute("skip"); });
        plugin.Load();
        return plugin;
    }

    TempFolder m_Folder;
};

TEST_F(PluginDefinition, YieldsTheAndroidAndGooglePlayEntries) {
    // The source attribute below names this file without its folder, so it is looked up under that
    // of the platform.
    Files::Write(m_Folder / "Android/extra.xml", "<extra/>");
    auto plugin = Load(R"(
        <platform name="iOS"><activity name="Other"/></platform>
        <platform name="Android">
          <group><activity name="Plain"><intent-filter id="kept"/></activity></group>
          <activity name="Skipped" skip="1"/>
          <receiver name="Last"><intent-filter action-name="BOOT"/></receiver>
          <receiver name="First" priority="abc"/>
          <append_to_manifest source="extra.xml"/>
          <meta_data name="id">text</meta_data>
          <dependence name="a:b:" version="1.0"/>
          <compile_file name="libs/foo.aar"/>
          <library name="foo" sourceFolder="src"/><library name="Foo.ZIP" sourceFolder="src"/>
        </platform>
        <platform name="GooglePlay"><activity name="Shop" android:exported="true"/></platform>)");

    // Plain inside its group and Shop from GooglePlay remain; the iOS entry and the skipped one do
    // not.
    ASSERT_EQ(plugin.Activities.size(), 2u);
    // The name alone does not count as an attribute.
    EXPECT_FALSE(plugin.Activities[0].Attributes);
    EXPECT_THAT(*plugin.Activities[1].Attributes, ElementsAre(Pair("android:exported", "true")));
    // The list keeps document order, so the comparison is what puts First ahead of Last. Its
    // priority is no number, which does not fail the load.
    EXPECT_TRUE(plugin.Receivers.at(1) < plugin.Receivers.at(0));
    EXPECT_TRUE(plugin.Receivers.at(0).IntentFilterActions.contains("BOOT"));
    // The filter of the receiver went into its actions instead of this list.
    ASSERT_EQ(plugin.IntentFilters.size(), 1u);
    EXPECT_EQ(plugin.IntentFilters[0].Attribute("id"), "kept");
    EXPECT_THAT(plugin.AppendsToManifest, ElementsAre("<extra/>"));
    EXPECT_EQ(plugin.MetaDatas.at(0).DataValue, "text");
    EXPECT_EQ(plugin.ManifestDependencies.at(0).ToString(), "api 'a:b:1.0'");
    EXPECT_EQ(plugin.CompileFileDependencies.at(0).ToString(), "compile(name: 'foo', ext:'aar')");
    // "foo" gains the extension, while "Foo.ZIP" already has one in capitals and is left alone.
    EXPECT_EQ(plugin.Libraries.at(0).PathName, m_Folder / "Android/src/.library/foo.zip");
    EXPECT_EQ(plugin.Libraries.at(1).PathName.filename(), "Foo.ZIP");
}

TEST_F(PluginDefinition, BadEntriesFailTheLoad) {
    // Covers a provider with nothing but a name, an empty library name, XML that does not close
    // and a key given twice.
    for (const std::string entry :
         {R"(<provider name="a"/>)", R"(<library name="" sourceFolder="s"/>)", "<unclosed>",
          R"(<property key="k" value="1"/><property key="k" value="2"/>)"})
        EXPECT_THROW(Load("<platform name=\"Android\">" + entry + "</platform>"), std::runtime_error)
            << entry;
}

} // namespace
} // namespace plumette

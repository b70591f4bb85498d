// Several viewers over one settings file, as each double-click in a file manager starts one:
// what one applies survives the others' saves, and the viewer closed last leaves its
// geometry.

#include <QCloseEvent>

#include "apply_in_dialog.h"
#include "configuration.h"
#include "viewer_fixture.h"

namespace kadris::testing {
namespace {

// Each Start builds another full main window over the same settings file in the fixture's
// directory, as separate viewers would run over one file. The file chooser returns nullopt.
class SeveralViewersTest : public ViewerTest {
 protected:
  std::unique_ptr<MainWindow> Start() {
    MainWindowOptions options;
    options.configurationFile = dir.Path() / "Кадрис.кфг";
    options.chooseFile = [](const std::string&, const std::string&) { return std::nullopt; };
    return BuildMainWindow(options);
  }

  // What the file holds under `key`, or "<none>".
  std::string Stored(const std::string& key) const {
    const std::string text = ConfigurationText();
    const std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "<none>";
    // at points at the newline, so the value starts after that character, the key and the "=". For
    // "\nx=100\r\n" and key "x", begin is at + 3 and the value is "100".
    const std::size_t begin = at + key.size() + 2;
    return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
  }

  // The geometry as the file stores that of `w`: x, y, outer height less 29, width.
  static std::vector<std::string> StoredFormOf(const MainWindow& w) {
    const FramePlacement& p = w.Placement();
    // The stored height is the frame's outer height less HeightAllowance, so a frame 329 high is
    // stored as 300.
    return {std::to_string(p.Left()), std::to_string(p.Top()), std::to_string(p.Height() - HeightAllowance),
            std::to_string(p.Width())};
  }
  std::vector<std::string> StoredGeometry() const {
    return {Stored("x"), Stored("y"), Stored("Высота"), Stored("Ширина")};
  }
};

TEST_F(SeveralViewersTest, WhatEachAppliedSurvivesEitherCloseOrder) {
  // Both close orders are run, and each must keep both applied ticks and the save-geometry flag.
  for (const bool aClosesFirst : {true, false}) {
    SCOPED_TRACE(aClosesFirst ? "A closes first" : "B closes first");
    WriteConfiguration({{"Сохранять координаты главного окна", "1"}});
    std::unique_ptr<MainWindow> a = Start();
    std::unique_ptr<MainWindow> b = Start();
    ASSERT_TRUE(ApplyInDialog(*a, {"Показ слайдов  -  Интервал в секундах (максимум 4)"}));
    ASSERT_TRUE(ApplyInDialog(*b, {"Автообновление пути файлов  -  Интервал в секундах (максимум 30)"}));
    // Only b moves, so the two geometries differ and the one stored last shows which viewer closed
    // last.
    b->move(b->pos() + QPoint(30, 20));
    (aClosesFirst ? a : b)->close();
    (aClosesFirst ? b : a)->close();
    EXPECT_EQ(Stored("Показ слайдов"), "1");
    EXPECT_EQ(Stored("Автообновление пути файлов"), "1");
    EXPECT_EQ(Stored("Сохранять координаты главного окна"), "1");
    EXPECT_EQ(StoredGeometry(), StoredFormOf(aClosesFirst ? *b : *a));
  }
}

TEST_F(SeveralViewersTest, AnUnmovedViewerClosedLastLeavesItsGeometry) {
  WriteConfiguration({{"Сохранять координаты главного окна", "1"},
                      {"x", "100"},
                      {"y", "80"},
                      {"Высота", "300"},
                      {"Ширина", "400"}});
  std::unique_ptr<MainWindow> a = Start();
  std::unique_ptr<MainWindow> b = Start();
  const std::vector<std::string> started = StoredGeometry();
  // An unmoved viewer reports exactly the geometry the file started with.
  ASSERT_EQ(StoredFormOf(*a), started);
  b->move(b->pos() + QPoint(50, 40));
  b->resize(b->size() + QSize(20, 10));
  b->close();
  EXPECT_EQ(StoredGeometry(), StoredFormOf(*b));
  EXPECT_NE(StoredGeometry(), started);
  a->close();
  // Although a never moved, closing it last writes its geometry over b's and brings back the
  // starting values.
  EXPECT_EQ(StoredGeometry(), started);
}

}  // namespace
}  // namespace kadris::testing

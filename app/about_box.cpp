#include "about_box.h"

#include <QStringList>

#include "build_date.h"

namespace kadris {
namespace {

// Six lines: the program and its credit, the build date, and the thanks.
QString AboutText() {
  return QStringList{
      QStringLiteral("Кадрис от авторов Кадриса"),
      QStringLiteral("дата обновления: ") + QStringLiteral(KADRIS_BUILD_DATE) + QStringLiteral(" год ."),
      QStringLiteral("Благодарности:"),
      QStringLiteral("авторам графического редактора для ZX Spectrum,"),
      QStringLiteral("авторам четырёх других программ для картинок под Windows,"),
      QStringLiteral("автору библиотеки оконных компонентов, на которой построена программа."),
  }
      .join(u'\n');
}

}  // namespace

std::unique_ptr<QMessageBox> MakeAboutBox(QWidget* parent) {
  // The caption's spelling is the program's own and is kept as users know it.
  return std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("О порграмме"), AboutText(),
                                       QMessageBox::Ok, parent);
}

}  // namespace kadris

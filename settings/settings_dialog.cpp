#include "settings_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "configuration.h"
#include "dialog_choices.h"
#include "frame_extents.h"
#include "intervals.h"
#include "number_field.h"

namespace kadris {

namespace {

constexpr int ClientWidth = 808;
constexpr int ClientHeight = 274;
constexpr int ButtonHeight = 22;
constexpr int FieldHeight = 22;
// The outer width is the first check box's width plus this much.
constexpr int WidthBeyondFirstCheckBox = 180;
// Room kept right of the rightmost control, as on the left.
constexpr int RightMargin = 16;
const QColor Background(255, 251, 240);

QString Caption(const char* utf8) { return QString::fromUtf8(utf8); }

// Check boxes and buttons never take the focus: a click leaves it in the number field.
QCheckBox* AddCheckBox(QWidget* dialog, const char* caption, int left, int top) {
  auto* box = new QCheckBox(Caption(caption), dialog);
  box->setFocusPolicy(Qt::NoFocus);
  box->move(left, top);
  box->resize(box->sizeHint());
  return box;
}

QPushButton* AddButton(QWidget* dialog, const char* caption, int left, int top) {
  auto* button = new QPushButton(Caption(caption), dialog);
  button->setFocusPolicy(Qt::NoFocus);
  // Enter in a number field must not press a button.
  button->setAutoDefault(false);
  const int height = std::max(ButtonHeight, button->fontMetrics().height() + 6);
  button->setGeometry(left, top, button->sizeHint().width(), height);
  return button;
}

// The field keeps its stated size unless the desktop font needs more room for its widest
// number beside the arrows.
NumberField* AddNumberField(QWidget* dialog, int left, int top, int width, int minimum, int maximum,
                            int arrowsWidth) {
  auto* field = new NumberField(dialog, minimum, maximum, arrowsWidth);
  const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
  // Two pixels of the line edit's own margin on each side and one for the cursor.
  const int needed =
      field->fontMetrics().horizontalAdvance(QString::number(maximum)) + 2 * frame + 4 + 1 + arrowsWidth;
  const int height = std::max(FieldHeight, field->minimumSizeHint().height());
  field->setGeometry(left, top, std::max(width, needed), height);
  return field;
}

std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

SettingsDialog::SettingsDialog(QWidget* mainWindow, const Settings& settings, ApplyChoices apply)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow),
      settings_(settings),
      apply_(std::move(apply)),
      saveGeometryOnClose_(
          AddCheckBox(this, "Сохранять координаты и размер окна просмотрщика на закрытии программы", 16, 16)),
      reset_(AddButton(this, "Сброс", 24, 240)),
      applyButton_(AddButton(this, "Применить", 352, 240)),
      useFrozenGeometry_(
          AddCheckBox(this, "Применять замороженные координаты для следующей загрузки", 16, 48)),
      // The double blank is the program's own, kept as users know it.
      openRecentFile_(AddCheckBox(this, "После старта открывать недавний  файл", 16, 112)),
      // The double blanks are the program's own, kept as users know them.
      slideShow_(AddCheckBox(this, "Показ слайдов  -  Интервал в секундах (максимум 4)", 16, 176)),
      slideInterval_(AddNumberField(this, 480, 178, 36, MinSlideInterval, MaxSlideInterval, 13)),
      randomSlides_(AddCheckBox(this, "Случайный выбор слайдов", 544, 176)),
      // The double blanks are the program's own, kept as users know them.
      autoRefresh_(
          AddCheckBox(this, "Автообновление пути файлов  -  Интервал в секундах (максимум 30)", 16, 208)),
      refreshInterval_(
          AddNumberField(this, 616, 208, 49, MinRefreshInterval, MaxRefreshIntervalInDialog, 32)),
      // The trailing blank is the program's own, kept as users know it.
      openFromRecentDirectory_(
          AddCheckBox(this, "После старта открывать файлы из недавней директории - ", 16, 144)),
      randomFromRecentDirectory_(AddCheckBox(this, "В случайном порядке", 544, 144)),
      // The double blank is the program's own, kept as users know it.
      freezeGeometry_(AddCheckBox(
          this, "Заморозить текущий  размер и координаты просмотрщика для следующей загрузки", 16, 80)) {
  setWindowTitle(Caption("Настройки"));
  setFixedSize(ClientWidth, ClientHeight);
  QPalette background = palette();
  background.setColor(QPalette::Window, Background);
  setPalette(background);
  setAutoFillBackground(true);

  slideInterval_->setReadOnly(true);
  refreshInterval_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), refreshInterval_));
  refreshInterval_->keepsSelectionOnFocusOut = true;

  validationTimer_.setInterval(10);
  connect(&validationTimer_, &QTimer::timeout, this, [this] { ValidateRefreshField(); });
  refreshInterval_->onKeyPressed = [this] { validationTimer_.start(); };
  refreshInterval_->onKeyReleased = [this] {
    validationTimer_.stop();
    ValidateRefreshField();
  };

  connect(useFrozenGeometry_, &QCheckBox::clicked, this, [this] { FrozenGeometryChanged(); });
  connect(openFromRecentDirectory_, &QCheckBox::clicked, this, [this] { RecentDirectoryChanged(); });
  connect(slideShow_, &QCheckBox::clicked, this, [this] { SlideShowChanged(); });
  connect(reset_, &QPushButton::clicked, this, [this] { ResetSettingsChecks(); });
  connect(applyButton_, &QPushButton::clicked, this, [this] { ApplySettings(); });

  PlaceOnMonitorUnderPointer();
  LoadSettingsIntoDialog();
}

void SettingsDialog::FrozenGeometryChanged() {
  saveGeometryOnClose_->setEnabled(!useFrozenGeometry_->isChecked());
}

void SettingsDialog::RecentDirectoryChanged() {
  const bool directory = openFromRecentDirectory_->isChecked();
  openRecentFile_->setEnabled(!directory);
  randomFromRecentDirectory_->setEnabled(directory);
}

void SettingsDialog::SlideShowChanged() { randomSlides_->setEnabled(slideShow_->isChecked()); }

void SettingsDialog::LoadSettingsIntoDialog() {
  Settings& settings = settings_;
  saveGeometryOnClose_->setChecked(settings.SaveGeometryOnClose == 1);
  useFrozenGeometry_->setChecked(settings.UseFrozenGeometry == 1);
  FrozenGeometryChanged();
  openFromRecentDirectory_->setChecked(settings.OpenFromRecentDirectory == 1);
  RecentDirectoryChanged();
  openRecentFile_->setChecked(settings.OpenRecentFile == 1);
  randomFromRecentDirectory_->setChecked(settings.RandomFromRecentDirectory == 1);
  slideShow_->setChecked(settings.SlideShow == 1);
  refreshInterval_->setText(QString::number(settings.RefreshInterval));
  SlideShowChanged();
  randomSlides_->setChecked(settings.RandomSlides == 1);
  autoRefresh_->setChecked(settings.AutoRefresh == 1);
  ClampSlideInterval(settings);
  slideInterval_->setText(QString::number(settings.SlideInterval));
  ValidateRefreshField();
  FitWidth();
}

void SettingsDialog::ResetSettingsChecks() {
  saveGeometryOnClose_->setChecked(false);
  useFrozenGeometry_->setChecked(false);
  FrozenGeometryChanged();
  openRecentFile_->setChecked(false);
  openFromRecentDirectory_->setChecked(false);
  RecentDirectoryChanged();
  randomFromRecentDirectory_->setChecked(false);
  slideShow_->setChecked(false);
  SlideShowChanged();
  randomSlides_->setChecked(false);
  autoRefresh_->setChecked(false);
}

void SettingsDialog::ApplySettings() {
  // Text pasted with the mouse has seen no key release: correct it now, so the field shows
  // what is stored.
  ValidateRefreshField();
  DialogChoices choices;
  choices.SaveGeometryOnClose = saveGeometryOnClose_->isChecked();
  choices.UseFrozenGeometry = useFrozenGeometry_->isChecked();
  choices.OpenRecentFile = openRecentFile_->isChecked();
  choices.OpenFromRecentDirectory = openFromRecentDirectory_->isChecked();
  choices.RandomFromRecentDirectory = randomFromRecentDirectory_->isChecked();
  choices.SlideShow = slideShow_->isChecked();
  choices.RandomSlides = randomSlides_->isChecked();
  choices.AutoRefresh = autoRefresh_->isChecked();
  choices.SlideIntervalText = Text(slideInterval_);
  choices.RefreshIntervalText = Text(refreshInterval_);
  choices.FreezeGeometry = freezeGeometry_->isChecked();
  if (apply_) apply_(choices);
}

void SettingsDialog::ValidateRefreshField() {
  if (const auto corrected = CorrectedRefreshText(Text(refreshInterval_))) {
    refreshInterval_->clear();
    refreshInterval_->setText(QString::fromStdString(*corrected));
  }
}

void SettingsDialog::PlaceOnMonitorUnderPointer() {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // Centred by its outer frame, which the window manager tells before the window is shown.
  frame_ = AskFrameExtents(*this).margins;
  const QSize outer = size().grownBy(frame_);
  setGeometry(QRect(QPoint(area.x() + (area.width() - outer.width()) / 2,
                           area.y() + (area.height() - outer.height()) / 2),
                    outer)
                  .marginsRemoved(frame_));
}

void SettingsDialog::FitWidth() {
  const int frame = frame_.left() + frame_.right();
  int contentRight = 0;
  for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    contentRight = std::max(contentRight, control->geometry().right() + 1);
  }
  // The stated width comes from the first check box; it never cuts off a control that a
  // wider desktop font pushes further right.
  const int width =
      std::max(saveGeometryOnClose_->width() + WidthBeyondFirstCheckBox - frame, contentRight + RightMargin);
  // Resizing keeps the left edge where the centring put it.
  setFixedSize(width, height());
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
  setEnabled(false);
  if (mainWindow_ != nullptr) {
    mainWindow_->setEnabled(true);
    mainWindow_->raise();
    mainWindow_->activateWindow();
  }
  QDialog::closeEvent(event);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window as its close button does, discarding what was not applied
  // (QDialog's own Escape would reject without the close handler).
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void OpenSettingsDialog(QWidget* mainWindow, const Settings& settings, const ApplyChoices& apply) {
  SettingsDialog dialog(mainWindow, settings, apply);
  if (mainWindow != nullptr) mainWindow->setEnabled(false);
  // A disabled parent disables its child windows too; this one is the window that stays
  // usable.
  dialog.setEnabled(true);
  dialog.exec();
  if (mainWindow != nullptr) mainWindow->setEnabled(true);
  dialog.close();
}

}  // namespace kadris

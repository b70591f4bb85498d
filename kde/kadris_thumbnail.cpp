// Dolphin's previews of Spectrum pictures. KDE reads no .thumbnailer entries; its preview
// worker loads plugins like this one instead. The picture comes from the same decode and
// scale as kadris-thumbnailer's, so both desktops show the same preview.

#include <KIO/ThumbnailCreator>
#include <KPluginFactory>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QUrl>
#include <algorithm>
#include <string>

#include "png_writer.h"
#include "preview.h"
#include "thumbnail.h"

namespace {

// The widest 4:3 picture that fits the box the file manager asks for.
int PreviewWidth(QSize box) {
  return std::clamp(std::min(box.width(), box.height() * 4 / 3), 1, kadris::LargestThumbnailSide);
}

QImage ToQImage(const kadris::RgbImage& image) {
  // The copy owns its pixels; the view over `image` would not outlive it.
  return QImage(image.Bytes.data(), image.Width, image.Height, image.Width * 3, QImage::Format_RGB888).copy();
}

}  // namespace

class KadrisThumbnailCreator : public KIO::ThumbnailCreator {
  Q_OBJECT
 public:
  KadrisThumbnailCreator(QObject* parent, const QVariantList& args) : KIO::ThumbnailCreator(parent, args) {}

  KIO::ThumbnailResult create(const KIO::ThumbnailRequest& request) override {
    const QUrl url = request.url();
    if (!url.isLocalFile()) return KIO::ThumbnailResult::fail();
    kadris::RgbImage preview;
    const std::string fileName = QFile::encodeName(url.toLocalFile()).toStdString();
    if (!kadris::MakePreview(fileName, PreviewWidth(request.targetSize()), preview).Ok())
      return KIO::ThumbnailResult::fail();
    return KIO::ThumbnailResult::pass(ToQImage(preview));
  }
};

K_PLUGIN_CLASS_WITH_JSON(KadrisThumbnailCreator, "kadristhumbnail.json")

#include "kadris_thumbnail.moc"

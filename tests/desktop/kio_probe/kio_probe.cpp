// Asks KDE for previews the way Dolphin does, and reads a preview plugin's metadata.
//   kio-probe preview PLUGIN_ID FILE...  one line a file: "FILE WIDTHxHEIGHT", or "FILE none"
//                                        when KIO made no preview of it; with --save DIR
//                                        before PLUGIN_ID each preview is also written to
//                                        DIR/NAME.png, NAME the file's name
//   kio-probe metadata PLUGIN            the plugin's id, names and file types, one a line

#include <KFileItem>
#include <KIO/PreviewJob>
#include <KPluginMetaData>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPixmap>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

namespace {

// Dolphin's large icons: what the desktop tests expect as 256x192.
constexpr int PreviewSide = 256;

int Previews(const QString& pluginId, const QString& saveFolder, const QStringList& files) {
  KFileItemList items;
  for (const QString& file : files) items.append(KFileItem(QUrl::fromLocalFile(file)));
  const QStringList enabledPlugins{pluginId};
  auto* job = new KIO::PreviewJob(items, QSize(PreviewSide, PreviewSide), &enabledPlugins);
  job->setIgnoreMaximumSize(true);
  QMap<QString, QString> results;
  for (const QString& file : files) results[file] = QStringLiteral("none");
  QObject::connect(job, &KIO::PreviewJob::gotPreview, [&](const KFileItem& item, const QPixmap& preview) {
    results[item.localPath()] = QStringLiteral("%1x%2").arg(preview.width()).arg(preview.height());
    if (!saveFolder.isEmpty())
      preview.save(saveFolder + QLatin1Char('/') + QFileInfo(item.localPath()).fileName() +
                   QStringLiteral(".png"));
  });
  QObject::connect(job, &KJob::result, qApp, &QCoreApplication::quit);
  job->start();
  QCoreApplication::exec();
  QTextStream out(stdout);
  for (const QString& file : files) out << file << ' ' << results[file] << '\n';
  return 0;
}

int Metadata(const QString& plugin) {
  // A relative name would be looked for in Qt's plugin folders rather than here.
  const KPluginMetaData data(QFileInfo(plugin).absoluteFilePath());
  if (!data.isValid()) {
    std::fprintf(stderr, "kio-probe: no plugin metadata in %s\n", qPrintable(plugin));
    return 1;
  }
  QTextStream out(stdout);
  out << "id " << data.pluginId() << '\n';
  out << "name " << data.rawData()[QStringLiteral("KPlugin")].toObject()[QStringLiteral("Name")].toString()
      << '\n';
  out << "name[ru] "
      << data.rawData()[QStringLiteral("KPlugin")].toObject()[QStringLiteral("Name[ru]")].toString() << '\n';
  for (const QString& type : data.mimeTypes()) out << "mime " << type << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (command == QLatin1String("preview") && argc >= 4) {
    // A pixmap needs a window system; QT_QPA_PLATFORM=offscreen serves.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments[2] == QLatin1String("--save") && arguments.size() >= 6)
      return Previews(arguments[4], arguments[3], arguments.mid(5));
    return Previews(arguments[2], QString(), arguments.mid(3));
  }
  if (command == QLatin1String("metadata") && argc == 3) {
    const QCoreApplication application(argc, argv);
    return Metadata(QCoreApplication::arguments()[2]);
  }
  std::fputs("usage: kio-probe preview [--save DIR] PLUGIN_ID FILE...\n       kio-probe metadata PLUGIN\n",
             stderr);
  return 2;
}

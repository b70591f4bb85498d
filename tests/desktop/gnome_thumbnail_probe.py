"""Asks GNOME's thumbnail factory for the large preview of each file named, as Nautilus
does: the type from GIO, can_thumbnail, generate_thumbnail, save_thumbnail. Prints one line
per file, "PATH TYPE WIDTHxHEIGHT", or "PATH TYPE failed: REASON"."""
import os
import sys

import gi

gi.require_version("GnomeDesktop", "4.0")
from gi.repository import GLib, Gio, GnomeDesktop  # noqa: E402

factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.LARGE)
paths = sys.argv[1:]
save = None
if paths[:1] == ["--save"]:
    save, paths = paths[1], paths[2:]
for path in paths:
    file = Gio.File.new_for_path(path)
    info = file.query_info("standard::content-type,time::modified", Gio.FileQueryInfoFlags.NONE, None)
    content_type = info.get_content_type()
    mtime = info.get_attribute_uint64("time::modified")
    uri = file.get_uri()
    if not factory.can_thumbnail(uri, content_type, mtime):
        print(path, content_type, "failed: no thumbnailer for the type")
        continue
    try:
        picture = factory.generate_thumbnail(uri, content_type, None)
    except GLib.Error as error:
        print(path, content_type, "failed:", error.message)
        continue
    factory.save_thumbnail(picture, uri, mtime, None)
    if save:
        picture.savev(os.path.join(save, os.path.basename(path) + ".png"), "png", [], [])
    print(path, content_type, f"{picture.get_width()}x{picture.get_height()}")

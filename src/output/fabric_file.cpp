/*
 * Reads, checks and writes the fabric library as JSON and copies swatch photos into the folder
 * beside it. Reading runs from bounded file bytes through the JSON parser to one record at a time,
 * then a check of the whole list, and the first failure ends it with a message. Writing builds all
 * the bytes in memory before the file is replaced. The functions share no state: each finds the
 * swatch folder afresh from the library's path.
 */
#include "output/fabric_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cmath>
#include <vector>

#include "model/text_format.h"
#include "platform/file_io.h"
#include "platform/printable.h"

namespace {

// A library is a list typed by hand; anything this large is not one.
constexpr std::size_t kMaxBytes = 4 << 20;

// The position of a word is the kind number held in memory: ReadFabric stores the index it finds
// and FabricLibraryBytes indexes with it, so reordering the words would change the meaning of
// fabrics already loaded or saved.
const char* const kKinds[] = {"plain", "tweed", "plaid"};

std::string Hex(TColor c) { return text_format::Colour(c, text_format::THex::Bare); }

// "00007F" or "#00007F".
bool ParseHex(QString text, TColor& out) {
    if (text.startsWith(QLatin1Char('#'))) text.remove(0, 1);
    if (text.size() != 6) return false;
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (!ok) return false;
    // The top byte is red and the lowest blue: 00007F is 127, which gives red 0, green 0, blue
    // 127.
    out = TColor(static_cast<int>(v >> 16 & 0xff), static_cast<int>(v >> 8 & 0xff), static_cast<int>(v & 0xff));
    return true;
}

// Reads one fabric; the reason names the key that is wrong.
std::string ReadFabric(const QJsonObject& o, TFabric& f) {
    const QJsonValue name = o.value(QLatin1String("name"));
    if (!name.isString()) return "it has no \"name\"";
    // Stored before the other keys are looked at, so that a later refusal can quote the fabric's
    // name in its message.
    f.name = name.toString().toStdString();
    if (!ParseHex(o.value(QLatin1String("color")).toString(), f.identity.colour))
        return "its \"color\" is not a colour such as 00007F";
    const QJsonValue kind = o.value(QLatin1String("kind"));
    // Only an absent kind keeps the record's default; a null or a number reads as an empty word
    // and is refused.
    if (!kind.isUndefined()) {
        const QString k = kind.toString();
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (k == QLatin1String(kKinds[i])) found = i;
        if (found < 0) return "its \"kind\" is none of plain, tweed and plaid";
        f.identity.kind = found;
    }
    // For a plain fabric this text is never parsed, so an empty or malformed second colour does no
    // harm there. FabricLibraryBytes relies on that when it writes an empty one.
    const QString second = o.value(QLatin1String("second_color")).toString();
    if (f.identity.kind != 0 && !ParseHex(second, f.identity.second))
        return "a tweed or plaid needs a \"second_color\" such as FFFFFF";
    // Pairs each optional key with the field it fills. An absent or null key leaves the field's
    // default, while a number in quotes, such as "45", is refused.
    struct TNumber {
        const char* key;
        double* value;
    } numbers[] = {
        {"ounces_per_yard", &f.ouncesPerYard}, {"width_inches", &f.widthInches}, {"on_hand_yards", &f.onHandYards}};
    for (const TNumber& n : numbers) {
        const QJsonValue v = o.value(QLatin1String(n.key));
        if (v.isUndefined() || v.isNull()) continue;
        if (!v.isDouble()) return std::string("its \"") + n.key + "\" is not a number";
        *n.value = v.toDouble();
    }
    for (const auto& [key, text] : {std::pair{"note", &f.note}, std::pair{"swatch", &f.swatch}}) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) continue;
        if (!v.isString()) return std::string("its \"") + key + "\" is not text";
        *text = v.toString().toStdString();
    }
    return "";
}

}  // namespace

// Fabrics gather in a local library that is moved into the result only after the last check, so
// every early return carries an error and an empty library.
TFabricRead ParseFabricLibrary(const std::string& bytes, const std::string& name) {
    TFabricRead out;
    const std::string who = "The fabric library \"" + Printable(name) + "\"";
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (doc.isNull()) {
        out.error = who + " is damaged: " + error.errorString().toStdString() + " at character " +
                    std::to_string(error.offset) + ".";
        return out;
    }
    // Asking before the isObject test is harmless: a document that is an array yields an empty
    // object, whose missing key is undefined and so no array.
    const QJsonValue list = doc.object().value(QLatin1String("fabrics"));
    if (!doc.isObject() || !list.isArray()) {
        out.error = who + " is not a fabric library: it has no list of \"fabrics\".";
        return out;
    }
    TFabricLibrary library;
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        TFabric f;
        const std::string reason =
            array[i].isObject() ? ReadFabric(array[i].toObject(), f) : std::string("it is not a fabric");
        if (!reason.empty()) {
            // Fabrics are counted from 1 for the reader: the entry at index 2 is reported as
            // fabric 3.
            out.error = who + " cannot be read: fabric " + std::to_string(i + 1) + " (" +
                        (f.name.empty() ? std::string("no name") : "\"" + Printable(f.name) + "\"") + "): " + reason +
                        ".";
            return out;
        }
        library.fabrics.push_back(std::move(f));
    }
    // Runs once the list is complete, as the check is made on the library as a whole.
    if (std::string e = library.Check(); !e.empty()) {
        out.error = who + " cannot be used. " + e;
        return out;
    }
    out.library = std::move(library);
    return out;
}

TFabricRead ReadFabricLibrary(const std::string& path) {
    std::vector<uint8_t> bytes;
    // The one byte beyond the limit tells a file of exactly 4194304 bytes, which is accepted, from
    // a longer one, which is refused.
    if (std::string e = file_io::Read(path, kMaxBytes + 1, bytes); !e.empty()) {
        TFabricRead out;
        out.error = "The fabric library \"" + Printable(path) + "\" cannot be read: " + e + ".";
        return out;
    }
    if (bytes.size() > kMaxBytes) {
        TFabricRead out;
        out.error = "The fabric library \"" + Printable(path) + "\" is not a fabric library: it is too large.";
        return out;
    }
    return ParseFabricLibrary(std::string(bytes.begin(), bytes.end()), path);
}

std::string FabricLibraryBytes(const TFabricLibrary& library) {
    QJsonArray list;
    for (const TFabric& f : library.fabrics) {
        // The normal form is what gets written, so its kind must be 0, 1 or 2 to index kKinds.
        const TFabricIdentity id = f.identity.Normal();
        QJsonObject o;
        o[QLatin1String("name")] = QString::fromStdString(f.name);
        o[QLatin1String("color")] = QString::fromStdString(Hex(id.colour));
        o[QLatin1String("kind")] = QLatin1String(kKinds[id.kind]);
        o[QLatin1String("second_color")] = id.kind ? QString::fromStdString(Hex(id.second)) : QString();
        o[QLatin1String("ounces_per_yard")] = f.ouncesPerYard;
        o[QLatin1String("width_inches")] = f.widthInches;
        o[QLatin1String("on_hand_yards")] = f.onHandYards;
        o[QLatin1String("note")] = QString::fromStdString(f.note);
        o[QLatin1String("swatch")] = QString::fromStdString(f.swatch);
        list.append(o);
    }
    QJsonObject root;
    root[QLatin1String("fabrics")] = list;
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// The reason returned is a fragment without a full stop; TFabricShelf::Keep sets it into a
// sentence that names the library.
std::string WriteFabricLibrary(const std::string& path, const TFabricLibrary& library) {
    const QString dir = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(dir)) return "the folder " + Printable(dir.toStdString()) + " cannot be made";
    const std::string bytes = FabricLibraryBytes(library);
    return file_io::Replace(path, bytes.data(), bytes.size());
}

std::string SwatchFolder(const std::string& libraryPath) {
    return QFileInfo(QString::fromStdString(libraryPath)).dir().filePath(QStringLiteral("swatches")).toStdString();
}

// The record holds just the name within the folder: navy.jpg for shop/fabrics.json gives
// shop/swatches/navy.jpg.
std::string SwatchPath(const std::string& libraryPath, const TFabric& fabric) {
    if (fabric.swatch.empty()) return "";
    return QDir(QString::fromStdString(SwatchFolder(libraryPath)))
        .filePath(QString::fromStdString(fabric.swatch))
        .toStdString();
}

// The picture is decoded only to prove its format; the bytes stored are the photo's own. On
// failure name is left as it was.
std::string ImportSwatch(const std::string& libraryPath, const std::string& photo, std::string& name) {
    std::vector<uint8_t> bytes;
    // A photo of a fabric is not larger than this; the bound keeps a wrong choice from filling memory.
    constexpr std::size_t kMaxPhoto = 64 << 20;
    if (std::string e = file_io::Read(photo, kMaxPhoto + 1, bytes); !e.empty()) return e;
    if (bytes.size() > kMaxPhoto) return "the photo is too large";
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QImage image;
    // The format is tried on the content, and the suffix follows from it: a PNG called navy.jpeg
    // is stored as navy.png.
    const bool png = image.loadFromData(data, "PNG");
    if (!png && !image.loadFromData(data, "JPEG")) return "it is not a PNG or JPEG picture";

    const QDir folder(QString::fromStdString(SwatchFolder(libraryPath)));
    if (!QDir().mkpath(folder.path()))
        return "the folder " + Printable(folder.path().toStdString()) + " cannot be made";
    const QFileInfo source(QString::fromStdString(photo));
    QString base = source.completeBaseName();
    // A file called just ".png" has nothing before its last dot, so it needs a made-up base.
    if (base.isEmpty()) base = QStringLiteral("swatch");
    const QString suffix = png ? QStringLiteral("png") : QStringLiteral("jpg");
    QString chosen = base + QLatin1Char('.') + suffix;
    // Ends at the first free name or at an identical copy. If navy.jpg holds another photo,
    // navy-2.jpg is tried, then navy-3.jpg. A file that cannot be read counts as different and is
    // passed over.
    for (int n = 2; folder.exists(chosen); ++n) {
        // The same photo again keeps the copy it already has.
        std::vector<uint8_t> there;
        if (file_io::Read(folder.filePath(chosen).toStdString(), kMaxPhoto + 1, there).empty() && there == bytes) {
            name = chosen.toStdString();
            return "";
        }
        chosen = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
    }
    if (std::string e = file_io::Replace(folder.filePath(chosen).toStdString(), bytes); !e.empty()) return e;
    name = chosen.toStdString();
    return "";
}

std::string ProgramFabricLibraryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("fabrics.json"))
        .toStdString();
}

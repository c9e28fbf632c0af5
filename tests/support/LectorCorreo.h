#pragma once
// An independent reader of the mail the program sends: Python's email package, run as a separate
// process on the message as the tests' SMTP server received it.
#include <QJsonObject>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace qxtest {

inline bool HayLectorCorreo() { return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(); }

// The message as Python's email package (policy "default") reads it: every header's name and
// decoded value, its defects, the From's display name (decoded by RFC 2047's rules, adjacent
// encoded words joined) and address, the Date's zone offset in seconds and its instant.
inline const char* const kLectorCorreo = R"(
import sys, json, email, email.policy, email.utils, email.header
datos = sys.stdin.buffer.read()
m = email.message_from_bytes(datos, policy=email.policy.default)
crudo = email.message_from_bytes(datos, policy=email.policy.compat32)
r = {"nombres": list(m.keys()), "valores": {}, "defectos": []}
for k, v in m.items():
    r["valores"][k] = str(v)
    r["defectos"] += [k + ": " + type(d).__name__ for d in getattr(v, "defects", [])]
r["defectos"] += [type(d).__name__ for d in m.defects]
f = crudo["From"]
if f is not None:
    nombre, r["direccion"] = email.utils.parseaddr(str(f).replace("\r\n", "").replace("\n", ""))
    r["nombre"] = str(email.header.make_header(email.header.decode_header(nombre)))
d = m.get("Date")
if d is not None:
    t = email.utils.parsedate_tz(str(d))
    r["zona"] = t[9] if t else None
    r["instante"] = email.utils.mktime_tz(t) if t else None
print(json.dumps(r))
)";

inline QJsonObject LeidoCorreo(const QByteArray& mensaje) {
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kLectorCorreo)});
  if (!p.waitForStarted(10000)) return {};
  p.write(mensaje);
  p.closeWriteChannel();
  p.waitForFinished(30000);
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace qxtest

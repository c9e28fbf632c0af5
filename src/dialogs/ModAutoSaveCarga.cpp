#include "dialogs/ModAutoSaveCarga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QSaveFile>

#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"
#include "session/ModGlobal.h"

namespace ModAutoSaveCarga {

namespace {

const QString kFin = QStringLiteral("\r\n");
// More data rows than a voucher can hold: a count beyond it is a damaged file.
constexpr int kMaxFilas = 100000;

// A name part that cannot leave the folder: path separators become "_".
QString ParteNombre(QString texto) {
  texto.replace(QLatin1Char('/'), QLatin1Char('_'));
  texto.replace(QLatin1Char('\\'), QLatin1Char('_'));
  return texto;
}

QString BaseDatos() { return ModGlobal::Estado().DbDllPrincipal().gDBName.trimmed(); }

QString Programa() { return ParteNombre(ModGlobal::NombreEjecutable()); }

QString LineaCampos(const QString& tipo, const QStringList& valores) {
  QString linea = tipo;
  for (const QString& v : valores) {
    linea += QLatin1Char('|');
    linea += EscapaCampo(v);
  }
  return linea + kFin;
}

QStringList CeldasFila(const ui::FlexGrid& grilla, int fila) {
  QStringList celdas;
  const int cols = grilla.Cols();
  celdas.reserve(cols);
  for (int c = 0; c < cols; ++c) celdas << grilla.TextMatrix(fila, c);
  return celdas;
}

QString LineaGrilla(const QString& tipo, const ui::FlexGrid& grilla) {
  return tipo + QStringLiteral("|%1|%2").arg(grilla.Rows() - 1).arg(grilla.Cols()) + kFin;
}

// The file's lines (CR LF or LF), the last one empty when the file ends with its line end.
QStringList Lineas(const QByteArray& bytes) {
  QString texto = vb::FromWindows1252(bytes);
  texto.replace(kFin, QStringLiteral("\n"));
  QStringList lineas = texto.split(QLatin1Char('\n'));
  if (!lineas.isEmpty() && lineas.constLast().isEmpty()) lineas.removeLast();
  return lineas;
}

// A count field of the grid line as a 32-bit whole number.
bool Numero(const QStringList& campos, int i, int& valor) {
  if (i >= campos.size()) return false;
  bool ok = false;
  valor = campos[i].trimmed().toInt(&ok);
  return ok;
}

}  // namespace

QString CarpetaTemporal() {
  QString carpeta = util::CarpetaTemporal();
  if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  return carpeta;
}

QString RutaAutosave() {
  QString usuario = ModGlobal::Estado().UsuarioActual;
  usuario.remove(QLatin1Char(' '));
  return CarpetaTemporal() + QStringLiteral("CargasAutosave_") + ParteNombre(BaseDatos()) + QLatin1Char('_') +
         ParteNombre(usuario) + QLatin1Char('_') + Programa() + QStringLiteral(".txt");
}

QString NombreArchivado(const QString& carpeta, const QString& motivo, const QDateTime& momento) {
  QString base = BaseDatos();
  base.replace(QLatin1Char(' '), QLatin1Char('_'));
  const QString raiz = carpeta + momento.toString(QStringLiteral("yyyy_MM_dd__HH-mm_")) + QLatin1Char('_') +
                       ParteNombre(motivo) + ParteNombre(base) + QLatin1Char('_') + Programa();
  QString nombre = raiz + QStringLiteral(".asv");
  for (int n = 1; QFileInfo::exists(nombre); ++n) nombre = raiz + QStringLiteral("_%1.asv").arg(n);
  return nombre;
}

QString EscapaCampo(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (const QChar c : texto) {
    switch (c.unicode()) {
      case '|': r += QStringLiteral("\\|"); break;
      case '\\': r += QStringLiteral("\\\\"); break;
      case '\r': r += QStringLiteral("\\r"); break;
      case '\n': r += QStringLiteral("\\n"); break;
      default: r += c;
    }
  }
  return r;
}

QString DesescapaCampo(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == QLatin1Char('\\') && i + 1 < texto.size()) {
      const QChar s = texto[i + 1];
      if (s == QLatin1Char('|') || s == QLatin1Char('\\')) {
        r += s;
        ++i;
        continue;
      }
      if (s == QLatin1Char('r') || s == QLatin1Char('n')) {
        r += s == QLatin1Char('r') ? QLatin1Char('\r') : QLatin1Char('\n');
        ++i;
        continue;
      }
    }
    r += c;  // any other backslash stays as written (files of before the escapes)
  }
  return r;
}

QStringList PartirLinea(const QString& linea) {
  QStringList campos;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < linea.size(); ++i) {
    if (linea[i] == QLatin1Char('\\')) {
      ++i;  // the escaped character is part of the value
      continue;
    }
    if (linea[i] == QLatin1Char('|')) {
      campos << DesescapaCampo(linea.mid(inicio, i - inicio));
      inicio = i + 1;
    }
  }
  campos << DesescapaCampo(linea.mid(inicio));
  return campos;
}

namespace {

// A grid's block: its size line of kind `tipo`, then each data row as a line of kind `tipoFila`.
void LineasBloque(QList<QByteArray>& lineas, const QString& tipo, const QString& tipoFila, const ui::FlexGrid& grilla) {
  lineas << vb::ToWindows1252(LineaGrilla(tipo, grilla));
  for (int r = 1; r < grilla.Rows(); ++r) lineas << vb::ToWindows1252(LineaCampos(tipoFila, CeldasFila(grilla, r)));
}

// The file's lines for these header texts, this grid and the window's annex, each in the file's
// code page with its line end.
QList<QByteArray> LineasArchivo(const QStringList& cabecera, const ui::FlexGrid& grilla, const Anexo* anexo) {
  QList<QByteArray> lineas;
  lineas.reserve(grilla.Rows() + 1);
  lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("CAB"), cabecera));
  LineasBloque(lineas, QStringLiteral("GRID"), QStringLiteral("ROW"), grilla);
  if (anexo) {
    lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("LBLTC"), {anexo->EtiquetaOrigen}))
           << vb::ToWindows1252(LineaCampos(QStringLiteral("LUGARENTREGA"), {anexo->LugarEntrega}));
    if (anexo->OtrosConceptos) LineasBloque(lineas, QStringLiteral("GRID3"), QStringLiteral("ROW3"), *anexo->OtrosConceptos);
    if (!anexo->Moneda.isEmpty()) {
      const bool origen = !anexo->MonedaOrigen.isEmpty();
      lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("MONEDA"),
                                              {anexo->Moneda, anexo->MonedaOrigen,
                                               origen ? anexo->CotizacionOrigen.ToInvariantText() : QString()}));
    }
    if (anexo->Tareas > 0) lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("TAREAS"), {QString::number(anexo->Tareas)}));
    if (anexo->HayReparto) {
      const QString tildado = anexo->Reparto ? QStringLiteral("1") : QStringLiteral("0");
      lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("REPARTO"),
                                              {tildado, anexo->TextoReparto, QString::number(anexo->IdReparto)}));
    }
    if (!anexo->ModoCorreccion.isEmpty()) {
      lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("CORRECCION"),
                                              {anexo->ModoCorreccion, anexo->TipoCorreccion, anexo->ClaveCorreccion,
                                               anexo->OrigenCorreccion, anexo->VersionCorreccion}));
    } else {
      lineas << vb::ToWindows1252(LineaCampos(QStringLiteral("NUEVO"), {QStringLiteral("1")}));
    }
  }
  return lineas;
}

QByteArray Junta(const QList<QByteArray>& lineas) {
  qsizetype largo = 0;
  for (const QByteArray& l : lineas) largo += l.size();
  QByteArray todo;
  todo.reserve(largo);
  for (const QByteArray& l : lineas) todo += l;
  return todo;
}

bool Escribe(const QString& ruta, const QList<QByteArray>& lineas, const std::function<void(int)>& pasoEscritura) {
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return false;
  archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  int linea = 0;
  for (const QByteArray& l : lineas) {
    if (archivo.write(l) < 0) {
      archivo.cancelWriting();  // the earlier copy stays whole
      return false;
    }
    if (pasoEscritura) pasoEscritura(++linea);
  }
  return archivo.commit();
}

}  // namespace

bool EscribeArchivo(const QString& ruta, const QStringList& cabecera, const ui::FlexGrid& grilla,
                    const std::function<void(int)>& pasoEscritura, const Anexo* anexo) {
  return Escribe(ruta, LineasArchivo(cabecera, grilla, anexo), pasoEscritura);
}

bool GuardaAutosave(const QStringList& cabecera, const ui::FlexGrid& grilla, bool forzar, EstadoEscritura& estado,
                    const Anexo* anexo) {
  if (grilla.Rows() - 1 <= 0) return false;
  const QString ruta = RutaAutosave();
  const QList<QByteArray> lineas = LineasArchivo(cabecera, grilla, anexo);
  QByteArray contenido = Junta(lineas);
  // What the live file already holds is not written again; anything else is, at once, so that a
  // value confirmed a moment ago is never missing after a crash.
  if (!forzar && estado.escribio && contenido == estado.contenido && QFileInfo(ruta).size() == contenido.size())
    return false;
  if (!Escribe(ruta, lineas, estado.pasoEscritura)) return false;  // the next call tries again
  estado.escribio = true;
  estado.contenido = std::move(contenido);
  return true;
}

void OlvidaEscritura(EstadoEscritura& estado) {
  estado.escribio = false;
  estado.contenido.clear();
}

namespace {

// The block of a grid whose size line is `campos` (kind, rows n, columns m), its row lines of kind
// `tipoFila` from line `l` on: the grid gets n data rows and, of each row line, the cells of the
// columns both have; a line of another kind is passed over with its row. `l` ends after the
// block's lines. False when the size line is damaged (the grid is then unchanged) or an empty line
// cut the block.
bool LeeBloque(const QStringList& lineas, qsizetype& l, const QStringList& campos, const QString& tipoFila,
               ui::FlexGrid& grilla) {
  int n = 0, m = 0;
  if (!Numero(campos, 1, n) || !Numero(campos, 2, m)) return false;
  if (n < 0 || n > kMaxFilas || m < 0) return false;
  grilla.SetRows(n + 1);
  // The grid keeps its own columns: of a file of another layout, the columns both have.
  const int columnas = std::min(m, grilla.Cols());
  for (int r = 1; r <= n && l < lineas.size(); ++l) {
    if (lineas[l].isEmpty()) return false;
    const QStringList fila = PartirLinea(lineas[l]);
    if (fila.value(0) == tipoFila) {
      for (int c = 0; c < columnas; ++c) grilla.SetTextMatrix(r, c, fila.value(c + 1));
    }
    ++r;  // a line of another kind is passed over with its row
  }
  return true;
}

// The annex's lines after the article rows, from line `l` on: the label, the delivery place, the
// other-concepts block, the currency, the task count, the correction; a line of any other kind is
// passed over.
void LeeAnexo(const QStringList& lineas, qsizetype l, Anexo& anexo) {
  while (l < lineas.size()) {
    if (lineas[l].isEmpty()) return;
    const QStringList campos = PartirLinea(lineas[l++]);
    const QString tipo = campos.value(0);
    if (tipo == QLatin1String("LBLTC")) {
      anexo.EtiquetaOrigen = campos.value(1);
      anexo.HayEtiqueta = true;
    } else if (tipo == QLatin1String("LUGARENTREGA")) {
      anexo.LugarEntrega = campos.value(1);
      anexo.HayLugarEntrega = true;
    } else if (tipo == QLatin1String("GRID3") && anexo.OtrosConceptos) {
      if (!LeeBloque(lineas, l, campos, QStringLiteral("ROW3"), *anexo.OtrosConceptos)) return;
    } else if (tipo == QLatin1String("MONEDA") && !campos.value(1).trimmed().isEmpty()) {
      anexo.Moneda = campos.value(1);
      anexo.MonedaOrigen = campos.value(2);
      anexo.CotizacionOrigen = vb::Currency();
      try {
        if (!anexo.MonedaOrigen.isEmpty())
          anexo.CotizacionOrigen = vb::Currency::FromInvariantText(campos.value(3).trimmed());
      } catch (const vb::VbError&) {
        // A damaged rate keeps no source's: the voucher takes the day's rate of its currency.
        anexo.MonedaOrigen.clear();
      }
      anexo.HayMoneda = true;
    } else if (tipo == QLatin1String("TAREAS")) {
      // A damaged count still says the voucher had tasks.
      int n = 0;
      anexo.Tareas = Numero(campos, 1, n) && n > 0 ? n : 1;
    } else if (tipo == QLatin1String("REPARTO")) {
      int numero = 0;
      anexo.Reparto = campos.value(1).trimmed() == QLatin1String("1");
      anexo.TextoReparto = campos.value(2);
      anexo.IdReparto = Numero(campos, 3, numero) ? numero : 0;
      anexo.HayReparto = true;
    } else if (tipo == QLatin1String("CORRECCION") && !campos.value(1).trimmed().isEmpty() &&
               !campos.value(3).trimmed().isEmpty()) {
      anexo.ModoCorreccion = campos.value(1).trimmed();
      anexo.TipoCorreccion = campos.value(2).trimmed();
      anexo.ClaveCorreccion = campos.value(3).trimmed();
      anexo.OrigenCorreccion = campos.value(4).trimmed();
      anexo.VersionCorreccion = campos.value(5).trimmed();
      anexo.HayCorreccion = true;
    } else if (tipo == QLatin1String("NUEVO")) {
      anexo.EsNuevo = true;
    }
  }
}

}  // namespace

bool RestauraAutosave(const QString& ruta, QStringList& cabecera, ui::FlexGrid& grilla, Anexo* anexo) {
  QFile archivo(ruta.isEmpty() ? RutaAutosave() : ruta);
  if (!archivo.exists() || !archivo.open(QIODevice::ReadOnly)) return false;
  const QStringList lineas = Lineas(archivo.readAll());
  archivo.close();
  if (lineas.isEmpty()) return false;
  const QStringList cab = PartirLinea(lineas[0]);
  if (cab.value(0) != QLatin1String("CAB")) return false;
  for (int i = 0; i < cabecera.size(); ++i) cabecera[i] = cab.value(i + 1);
  if (lineas.size() < 2) return true;
  const QStringList grid = PartirLinea(lineas[1]);
  if (grid.value(0) != QLatin1String("GRID")) return true;
  qsizetype l = 2;
  if (LeeBloque(lineas, l, grid, QStringLiteral("ROW"), grilla) && anexo) LeeAnexo(lineas, l, *anexo);
  return true;
}

namespace {

// The block of rows of kind `tipoFila` from line `l` on, as the size line `campos` counts them:
// what is missing of it, empty when whole. `l` ends after the block.
QString FaltaEnBloque(const QStringList& lineas, qsizetype& l, const QStringList& campos, const QString& tipoFila,
                      const QString& nombre) {
  int n = 0, m = 0;
  if (campos.size() < 3 || !Numero(campos, 1, n) || !Numero(campos, 2, m) || n < 0 || n > kMaxFilas || m < 0)
    return QStringLiteral("la linea que cuenta las filas de ") + nombre + QStringLiteral(" esta danada");
  for (int r = 1; r <= n; ++r, ++l) {
    if (l >= lineas.size())
      return QStringLiteral("tiene %1 de las %2 filas de %3").arg(r - 1).arg(n).arg(nombre);
    const QStringList fila = PartirLinea(lineas[l]);
    if (fila.value(0) != tipoFila) return QStringLiteral("la fila %1 de %2 esta danada").arg(r).arg(nombre);
    if (fila.size() < m + 1) return QStringLiteral("la fila %1 de %2 esta cortada").arg(r).arg(nombre);
  }
  return QString();
}

}  // namespace

QString FaltaEnCopia(const QString& ruta) {
  QFile archivo(ruta.isEmpty() ? RutaAutosave() : ruta);
  if (!archivo.exists() || !archivo.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = archivo.readAll();
  archivo.close();
  if (bytes.isEmpty()) return QString();
  if (!bytes.endsWith('\n')) return QStringLiteral("su ultima linea esta cortada");
  const QStringList lineas = Lineas(bytes);
  if (PartirLinea(lineas.value(0)).value(0) != QLatin1String("CAB")) return QString();
  if (lineas.size() < 2) return QStringLiteral("le faltan las filas de articulos");
  const QStringList grid = PartirLinea(lineas[1]);
  if (grid.value(0) != QLatin1String("GRID")) return QStringLiteral("la linea que cuenta las filas de articulos esta danada");
  qsizetype l = 2;
  QString falta = FaltaEnBloque(lineas, l, grid, QStringLiteral("ROW"), QStringLiteral("articulos"));
  if (!falta.isEmpty()) return falta;
  // The annex, written whole when it is written: its label, its delivery place, its block.
  bool etiqueta = false, lugar = false, otros = false;
  for (; l < lineas.size(); ++l) {
    const QStringList campos = PartirLinea(lineas[l]);
    const QString tipo = campos.value(0);
    if (tipo == QLatin1String("LBLTC")) {
      etiqueta = true;
    } else if (tipo == QLatin1String("LUGARENTREGA")) {
      lugar = true;
    } else if (tipo == QLatin1String("GRID3")) {
      otros = true;
      ++l;
      falta = FaltaEnBloque(lineas, l, campos, QStringLiteral("ROW3"), QStringLiteral("otros conceptos"));
      if (!falta.isEmpty()) return falta;
      --l;
    }
  }
  if ((etiqueta || lugar || otros) && !(etiqueta && lugar && otros)) return QStringLiteral("termina antes de su final");
  return QString();
}

bool HayAutosave() {
  const QString ruta = RutaAutosave();
  const QFileInfo info(ruta);
  if (!info.exists()) return false;
  if (info.size() == 0) {
    QFile::remove(ruta);  // an empty copy holds nothing to offer; a failed removal changes nothing
    return false;
  }
  return true;
}

QString RutaCorreccion(const QString& modo) {
  return RutaAutosave().chopped(4) + QLatin1Char('_') + ParteNombre(modo) + QStringLiteral(".txt");
}

namespace {

// The copies kept for `modo`, the oldest first.
QStringList CorreccionesApartadas(const QString& modo) {
  const QString base = RutaCorreccion(modo);
  const QString raiz = QFileInfo(base).fileName().chopped(4);
  QStringList rutas;
  const QFileInfoList archivos = QDir(CarpetaTemporal()).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
  for (const QFileInfo& f : archivos) {
    const QString nombre = f.fileName();
    if (!nombre.startsWith(raiz) || !nombre.endsWith(QLatin1String(".txt"))) continue;
    const QString resto = nombre.mid(raiz.size()).chopped(4);  // "" or "_<n>"
    if (!resto.isEmpty()) {
      bool numero = false;
      if (!resto.startsWith(QLatin1Char('_')) || resto.mid(1).toInt(&numero) <= 0 || !numero) continue;
    }
    rutas << f.filePath();
  }
  return rutas;
}

}  // namespace

bool ApartaCorreccion(const QString& modo, QString* destino) {
  const QString ruta = RutaAutosave();
  if (modo.trimmed().isEmpty() || !QFileInfo::exists(ruta)) return false;
  const QString base = RutaCorreccion(modo);
  QString nombre = base;
  for (int n = 1; QFileInfo::exists(nombre); ++n) nombre = base.chopped(4) + QStringLiteral("_%1.txt").arg(n);
  if (!QFile::rename(ruta, nombre)) return false;
  if (destino) *destino = nombre;
  return true;
}

bool AnotaCorreccion(const QString& ruta, const Anexo& anexo) {
  QFile archivo(ruta.isEmpty() ? RutaAutosave() : ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = archivo.readAll();
  archivo.close();
  if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += vb::ToWindows1252(kFin);
  bytes += vb::ToWindows1252(LineaCampos(QStringLiteral("CORRECCION"), {anexo.ModoCorreccion, anexo.TipoCorreccion,
                                                                        anexo.ClaveCorreccion, anexo.OrigenCorreccion,
                                                                        anexo.VersionCorreccion}));
  return Escribe(archivo.fileName(), {bytes}, {});
}

bool RetomaCorreccion(const QString& modo) {
  if (modo.trimmed().isEmpty() || QFileInfo::exists(RutaAutosave())) return false;
  const QStringList apartadas = CorreccionesApartadas(modo);
  return !apartadas.isEmpty() && QFile::rename(apartadas.first(), RutaAutosave());
}

bool ArchivaAutosave(const QString& motivo, QString* destino) {
  const QString ruta = RutaAutosave();
  if (!QFileInfo::exists(ruta)) return true;
  const QString nombre = NombreArchivado(CarpetaTemporal(), motivo, vb::Clock::Actual().Now());
  if (!QFile::rename(ruta, nombre)) return false;
  if (destino) *destino = nombre;
  return true;
}

}  // namespace ModAutoSaveCarga

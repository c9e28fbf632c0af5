#include "lookup/MascaraConsultas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/shell/Shell.h"
#include "platform/util/Rutas.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace lookup {

namespace {

constexpr int kAnchoNombre = 100;
constexpr int kAnchoTabla = 100;
constexpr int kAnchoCampos = 500;
constexpr int kAnchoCondicion = 500;
constexpr int kMaximoRegistros = 32767;

QByteArray Campo(const QString& texto, int ancho) {
  QByteArray b = vb::ToWindows1252(texto.left(ancho));
  b = b.left(ancho);
  if (b.size() < ancho) b.append(QByteArray(ancho - b.size(), ' '));
  return b;
}

[[noreturn]] void FalloArchivo(const QString& ruta, const QString& que) {
  throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") + ruta + QStringLiteral(" (") +
                            que + QStringLiteral(")"),
                    QStringLiteral("Lib_ClsCons3"));
}

}  // namespace

QByteArray BytesMascara(const MascaraConsulta& r) {
  QByteArray b;
  b.reserve(kLargoMascara);
  b += Campo(r.Nombre, kAnchoNombre);
  b += Campo(r.Tabla, kAnchoTabla);
  b += Campo(r.Campos, kAnchoCampos);
  b += Campo(r.Condicion, kAnchoCondicion);
  b += "\r\n";
  return b;
}

MascaraConsulta MascaraDeBytes(const QByteArray& bytes) {
  QByteArray b = bytes.left(kLargoMascara);
  if (b.size() < kLargoMascara) b.append(QByteArray(kLargoMascara - b.size(), '\0'));
  MascaraConsulta r;
  r.Nombre = vb::FromWindows1252(b.mid(0, kAnchoNombre));
  r.Tabla = vb::FromWindows1252(b.mid(100, kAnchoTabla));
  r.Campos = vb::FromWindows1252(b.mid(200, kAnchoCampos));
  r.Condicion = vb::FromWindows1252(b.mid(700, kAnchoCondicion));
  return r;
}

QString LimpiaCampoMascara(const QString& campo) {
  QString t = campo;
  t.remove(QChar(0));
  t.remove(QChar(0xFF));
  return vb::Trim(t);
}

QString RutaEnDisco(const QString& ruta) {
  if (ruta.isEmpty()) return ruta;
  const QString real = vb::ResolvePathIgnoringCase(ruta);
  return real.isEmpty() ? ruta : real;
}

QString CarpetaConsultas() {
  const QString mascara = Lib_ClsCons3::Actual().gRutaMascaraConsultas;
  if (!vb::Trim(mascara).isEmpty()) return util::CarpetaConBarra(QFileInfo(mascara).path());
  const QString carpeta = ModGlobal::Estado().CarpetaPrograma;
  if (!vb::Trim(carpeta).isEmpty()) return util::CarpetaConBarra(carpeta);
  return util::CarpetaConBarra(shell::Services::Actual().folders().DataFolder());
}

std::optional<std::vector<MascaraConsulta>> LeeMascaras(const QString& ruta) {
  if (vb::Trim(ruta).isEmpty()) return std::nullopt;
  const QString real = RutaEnDisco(ruta);
  if (!QFileInfo(real).isFile()) return std::nullopt;
  QFile f(real);
  if (!f.open(QIODevice::ReadOnly)) FalloArchivo(ruta, QStringLiteral("lectura"));
  const QByteArray todo = f.readAll();
  std::vector<MascaraConsulta> registros;
  registros.reserve(static_cast<size_t>(todo.size() / kLargoMascara + 1));
  for (qsizetype desde = 0; desde < todo.size(); desde += kLargoMascara) {
    registros.push_back(MascaraDeBytes(todo.mid(desde, kLargoMascara)));
  }
  return registros;
}

std::optional<MascaraConsulta> BuscaMascara(const QString& ruta, const QString& tabla) {
  const auto registros = LeeMascaras(ruta);
  if (!registros) return std::nullopt;
  const QString buscada = vb::Trim(tabla);
  for (const MascaraConsulta& r : *registros) {
    if (LimpiaCampoMascara(r.Tabla).compare(buscada, Qt::CaseInsensitive) == 0) return r;
  }
  return std::nullopt;
}

void AgregaMascara(const QString& ruta, const MascaraConsulta& registro) {
  const QString real = RutaEnDisco(ruta);
  QFile f(real);
  if (!f.open(QIODevice::ReadWrite)) FalloArchivo(ruta, QStringLiteral("escritura"));
  const qint64 numero = f.size() / kLargoMascara + 1;
  if (numero > kMaximoRegistros) throw vb::VbError(vb::ErrOverflow, QStringLiteral("Desbordamiento"), QStringLiteral("Lib_ClsCons3"));
  if (!f.seek((numero - 1) * kLargoMascara) || f.write(BytesMascara(registro)) != kLargoMascara) {
    FalloArchivo(ruta, QStringLiteral("escritura"));
  }
}

std::vector<MascaraConsulta> MascarasEstandar() {
  struct Estandar {
    const char* nombre;
    const char* tabla;
    const char* campos;
  };
  static constexpr Estandar kEstandar[] = {
      {"ARTICULOS", "V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|"},
      {"CLIENTES", "VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|"},
      {"PROVEEDORES", "VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|"},
      {"CONTACTOS", "MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|Localidad|Telefono|"},
      {"VENDEDORES", "V_TA_VENDEDORES", "|NOMBRE|IDVENDEDOR|"},
      {"TECNICOS", "V_TA_TECNICOS", "|NOMBRE|IDTECNICO|"},
      {"MANTENIMIENTOS", "V_MA_MANTENIMIENTOS", "|DESCRIPCION|CODIGO|"},
      {"CUENTAS", "MA_CUENTAS", "|DESCRIPCION|CODIGO|"},
      {"TAREAS", "V_TA_Tareas  ", "|Descripcion|IdTarea| "},
      {"UnidadNegocio", "V_TA_UnidadNegocio", "|Descripcion|Codigo|"},
      {"DEPOSITO", "V_TA_DEPOSITO", "|Descripcion|IdDeposito|"},
  };
  std::vector<MascaraConsulta> r;
  for (const Estandar& e : kEstandar) {
    r.push_back({vb::Trim(QString::fromLatin1(e.nombre)), QString::fromLatin1(e.tabla),
                 vb::Trim(QString::fromLatin1(e.campos)), QString()});
  }
  return r;
}

void EscribeMascarasEstandar(const QString& ruta) {
  for (const MascaraConsulta& r : MascarasEstandar()) AgregaMascara(ruta, r);
}

// ---- The widths file ---------------------------------------------------------------------------

namespace {

// The two quoted fields of a line: the text of each field without its enclosing quotes.
bool CamposLinea(const QString& linea, QString& clave, QString& anchos) {
  const int coma = linea.indexOf(QStringLiteral("\",\""));
  if (coma < 0) {
    const QStringList partes = linea.split(QLatin1Char(','));
    if (partes.size() < 2) return false;
    clave = partes[0];
    anchos = partes.mid(1).join(QLatin1Char(','));
  } else {
    clave = linea.left(coma + 1);
    anchos = linea.mid(coma + 2);
  }
  auto sinComillas = [](QString t) {
    t = t.trimmed();
    if (t.startsWith(QLatin1Char('"'))) t.remove(0, 1);
    if (t.endsWith(QLatin1Char('"'))) t.chop(1);
    return t;
  };
  clave = sinComillas(clave);
  anchos = sinComillas(anchos);
  return true;
}

QStringList LineasArchivo(const QString& ruta, bool* existe) {
  QFile f(RutaEnDisco(ruta));
  *existe = f.exists();
  if (!*existe || !f.open(QIODevice::ReadOnly)) return {};
  QStringList lineas;
  for (const QByteArray& b : f.readAll().split('\n')) {
    QByteArray l = b;
    if (l.endsWith('\r')) l.chop(1);
    if (l.isEmpty()) continue;
    lineas << vb::FromWindows1252(l);
  }
  return lineas;
}

QString LineaAnchos(const QString& clave, const QString& anchos) {
  return QLatin1Char('"') + clave + QStringLiteral("\",\"") + anchos + QLatin1Char('"');
}

}  // namespace

QStringList AnchosDeTabla(const QString& carpeta, const QString& tabla) {
  bool existe = false;
  QStringList r;
  for (const QString& linea : LineasArchivo(carpeta + kArchivoAnchos, &existe)) {
    QString clave, anchos;
    if (!CamposLinea(linea, clave, anchos)) continue;
    if (vb::Trim(clave).compare(vb::Trim(tabla), Qt::CaseInsensitive) == 0) r << anchos;
  }
  return r;
}

std::vector<double> LeeAnchos(const QString& texto, int columnas, bool* completo) {
  std::vector<double> r;
  QString resto = texto;
  for (int i = 0; i < columnas; ++i) {
    const int barra = resto.indexOf(QLatin1Char('|'));
    if (barra < 0) break;
    bool ok = false;
    const double ancho = QLocale::c().toDouble(resto.left(barra).trimmed(), &ok);
    if (!ok) break;
    r.push_back(ancho);
    resto = resto.mid(barra + 1);
  }
  if (completo) *completo = static_cast<int>(r.size()) == columnas;
  return r;
}

QString TextoAnchos(const std::vector<double>& anchos) {
  QString t;
  for (double a : anchos) {
    // A positive number is written behind one blank, with a point for decimals.
    t += (a >= 0 ? QStringLiteral(" ") : QString()) + QLocale::c().toString(a, 'g', 7) + QLatin1Char('|');
  }
  return t;
}

void GrabaAnchosConsulta(const QString& carpeta, const QString& tabla, const QString& anchos) {
  const QString archivo = carpeta + kArchivoAnchos;
  const QString aux = carpeta + kArchivoAnchosAux;
  bool existe = false;
  QStringList lineas;
  // Every step of the rewrite is skipped when it fails; nothing is reported.
  data::IgnoraErrores([&] { lineas = LineasArchivo(archivo, &existe); });
  QByteArray salida;
  for (const QString& linea : lineas) {
    QString clave, texto;
    if (CamposLinea(linea, clave, texto) && vb::Trim(clave).compare(vb::Trim(tabla), Qt::CaseInsensitive) == 0) continue;
    salida += vb::ToWindows1252(linea) + "\r\n";
  }
  salida += vb::ToWindows1252(LineaAnchos(tabla, anchos)) + "\r\n";
  QFile w(RutaEnDisco(aux));
  if (!w.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  const bool escrito = w.write(salida) == salida.size();
  w.close();
  if (!escrito) {
    QFile::remove(w.fileName());
    return;
  }
  if (existe) QFile::remove(RutaEnDisco(archivo));
  QFile::rename(w.fileName(), archivo);
}

// ---- Lookup definitions ------------------------------------------------------------------------

namespace {

void CargaRegistro(const MascaraConsulta& r, const QString& tabla, QString& campos, QString& busqueda) {
  QString t = r.Campos;
  const QString mayus = vb::Trim(tabla).toUpper();
  if (mayus == QLatin1String("STK_MA_ARTICULOS") || mayus == QLatin1String("V_MA_ARTICULOS")) {
    t.remove(QChar(0));
    t = vb::Trim(t);
    if (t.endsWith(QLatin1Char('|'))) t.chop(1);
    t.replace(QLatin1Char('|'), QLatin1Char(',') + mayus + QLatin1Char('.'));
  } else {
    t.replace(QLatin1Char('|'), QLatin1Char(','));
  }
  t = vb::Trim(t);
  if (t.startsWith(QLatin1Char(','))) t.remove(0, 1);
  if (t.endsWith(QLatin1Char(','))) t.chop(1);
  campos = t;
  const int coma = t.indexOf(QLatin1Char(','));
  busqueda = coma < 0 ? t : t.left(coma);
}

}  // namespace

void LeeMascaraConsulta(const QString& Tabla, QString& Campos, QString& CampoBusqueda) {
  CampoBusqueda.clear();
  const auto registros = LeeMascaras(Lib_ClsCons3::Actual().gRutaMascaraConsultas);
  if (registros) {
    const QString tabla = vb::Trim(Tabla);
    const bool esStock = tabla.compare(QLatin1String("STK_MA_ARTICULOS"), Qt::CaseInsensitive) == 0;
    for (const MascaraConsulta& r : *registros) {
      const QString clave = LimpiaCampoMascara(r.Tabla);
      if (clave.compare(tabla, Qt::CaseInsensitive) == 0) {
        CargaRegistro(r, tabla, Campos, CampoBusqueda);
        break;
      }
      if (esStock && clave.compare(QLatin1String("V_MA_ARTICULOS"), Qt::CaseInsensitive) == 0) {
        CargaRegistro(r, QStringLiteral("STK_MA_ARTICULOS"), Campos, CampoBusqueda);
        Campos += ModGlobal::Estado().MostrarStockEnConsultas ? QStringLiteral(",Deposito,Stock,PuntoPedido")
                                                             : QStringLiteral(",Deposito");
        break;
      }
    }
  }
  if (vb::Trim(Campos).isEmpty()) Campos = QStringLiteral("*");
}

void AgregaMascaraTropa(const QString& Tabla) {
  struct Tropa {
    const char* tabla;
    const char* nombre;
    const char* campos;
    const char* anchos;
  };
  static constexpr Tropa kTropas[] = {
      {"v_mv_tropa", "TROPA", "|FechaDte|Dte|IdTropa|Patente|Chofer|NroGuia|CuitVendedor|",
       "1529.188|1575.081|1139.384|1304.258|3058.377|2908.234|1933.724|"},
      {"V_MV_TROPA_STOCK", "TROPA_STOCK", "|idTropa|categoria|secuencia|lado|kg|comprador|fecha|idPlanilla|id|",
       "1354.115|1079.327|1004.539|659.4944|1603.976|1575.081|1679.898|419.8328|419.8328|"},
  };
  const QString carpeta = CarpetaConsultas();
  for (const Tropa& t : kTropas) {
    if (Tabla.compare(QLatin1String(t.tabla), Qt::CaseInsensitive) != 0) continue;
    bool agregado = false;
    // A definition that cannot be appended leaves the lookup without it; nothing is reported.
    data::IgnoraErrores([&] {
      const QString mascara = Lib_ClsCons3::Actual().gRutaMascaraConsultas;
      AgregaMascara(vb::Trim(mascara).isEmpty() ? carpeta + kArchivoMascaras : mascara,
                    {QString::fromLatin1(t.nombre), Tabla, QString::fromLatin1(t.campos), QString()});
      agregado = true;
    });
    if (agregado) GrabaAnchosConsulta(carpeta, Tabla, QString::fromLatin1(t.anchos));
  }
}

}  // namespace lookup

namespace ModGlobal {

void CreaMascaraConsultas() { lookup::Lib_ClsCons3::Actual().CreaMascaraConsultas(); }

}  // namespace ModGlobal

#include "articles/ArticuloAlta.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <cmath>

#include "common/sql/Formatos.h"
#include "common/sql/Scripts.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/CodigoLibre.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

QString CfgT(const char* clave) { return vb::Trim(ModGlobal::Cfg(QString::fromLatin1(clave))); }
bool CfgSi(const char* clave) { return vb::Igual(CfgT(clave), "SI"); }

QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto), QStringLiteral("'")); }
QString Num(const QString& texto) { return Db().SQLValue(vb::Variant(texto), QStringLiteral("@")); }

QString Campo(ado::Recordset& rs, const QString& columna) { return util::TextoCampo(util::ValorCampo(rs.Fields(columna))); }

// The error of the last statement on the main connection; empty when it ran.
QString ErrorUltimo() {
  const ado::Errors& e = Db().gCnn.Errors();
  return e.Count() > 0 ? e.Item(0).Description() : QString();
}

// Runs one statement alone; its error text (empty when it ran).
QString Ejecuta(const QString& sentencia) {
  Db().gCnn.Errors().Clear();
  QString s = sentencia;
  long filas = 0;
  Db().EjecutaConsultaSQL(s, filas);
  return ErrorUltimo();
}

bool Existe(const QString& tabla, const QString& valor, const QString& columna) {
  ado::Recordset rs;
  const bool hay = Db().ExisteEnTabla(tabla, valor, columna, &rs);
  Db().CierraRecordset(rs);
  return hay;
}

void Aviso(const QString& texto, int estilo = ui::vbOKOnly, const QString& titulo = QString()) {
  ui::Operador::Actual().MsgBox(texto, estilo, titulo);
}

QString SinComillas(QString t) {
  t.remove(QLatin1Char('\''));
  t.remove(QLatin1Char('"'));
  t.remove(QLatin1Char(','));
  return t;
}

bool EsCompras() { return vb::Igual(ModGlobal::NombreEjecutable(), "QX_CARGACPRA"); }

struct Clases {
  QString venta;      // "ClasePrecioVenta", "1" by default
  QString proveedor;  // retail only: "ClasePrecioListaProv", "1" by default; empty otherwise
};

Clases LeeClases() {
  Clases c;
  c.venta = CfgT("ClasePrecioVenta");
  if (c.venta.isEmpty()) c.venta = QStringLiteral("1");
  if (CfgSi("RETAIL")) {
    c.proveedor = CfgT("ClasePrecioListaProv");
    if (c.proveedor.isEmpty()) c.proveedor = QStringLiteral("1");
  }
  return c;
}

// One lookup of rubro, brand or unit as the saves treat it.
struct Consulta {
  const char* tabla;
  const char* columna;
  QString* codigo;
  QString* descripcion;
  QString* rotulo;
};

// Rubro, brand and unit of the window's values.
std::array<Consulta, 3> ConsultasDe(ArticuloVentana& a) {
  return {{{"v_ta_rubros", "idrubro", &a.IdRubro, &a.DescRubro, &a.LblRubro},
           {"V_TA_TipoArticulo", "idTipo", &a.IdTipo, &a.DescTipo, &a.LblTipo},
           {"v_ta_unidad", "idunidad", &a.IdUnidad, &a.DescUnidad, &a.LblUnidad}}};
}

// The codes of the described lookups (a new description gets a new row); false, with the reason
// shown, when a description has no code.
bool CodigosDeConsultas(const std::array<Consulta, 3>& consultas, bool soloVacios) {
  for (const Consulta& c : consultas) {
    if (soloVacios && !vb::Trim(*c.codigo).isEmpty()) continue;
    if (!soloVacios) c.codigo->clear();
    if (c.descripcion->isEmpty()) continue;
    QString error;
    const QString codigo = ElCodigo(QString::fromLatin1(c.tabla), *c.descripcion, &error);
    if (codigo.isEmpty()) {
      Aviso(error.isEmpty() ? QStringLiteral("No se pudo obtener el codigo de ") + *c.descripcion : error, ui::vbCritical,
            QStringLiteral("Aviso al operador"));
      return false;
    }
    *c.codigo = codigo;
  }
  return true;
}

// The row of each non-empty code made sure of and its description set (when one is given);
// every statement alone, a refusal shown and the next one run.
void FilasDeConsultas(const std::array<Consulta, 3>& consultas) {
  for (const Consulta& c : consultas) {
    const QString codigo = util::CodigoSQL(*c.codigo, 4);
    if (codigo.isEmpty()) continue;
    const QString tabla = QString::fromLatin1(c.tabla), columna = QString::fromLatin1(c.columna);
    const QString desc = c.descripcion->isEmpty() ? *c.rotulo : *c.descripcion;
    QString error;
    if (!Existe(tabla, codigo, columna))
      error = Ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columna + QStringLiteral(", descripcion) VALUES (") +
                      Lit(codigo) + QStringLiteral(", ") + Lit(desc) + QStringLiteral(")"));
    if (!error.isEmpty()) Aviso(error);
    if (!c.descripcion->isEmpty()) {
      error = Ejecuta(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET descripcion = ") + Lit(*c.descripcion) +
                      QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ") + Lit(codigo));
      if (!error.isEmpty()) Aviso(error);
    }
  }
}

QString ListaDeVenta() { return EsCompras() ? QString() : CfgT("Gour_ListaPR"); }

QString NombreLista(const QString& lista) {
  return vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("V_MA_PRECIOSCAB"), util::CodigoSQL(lista, 4),
                                                   QStringLiteral("Nombre"), QStringLiteral("IdLista"))));
}

// Whether an article already answers to the code (as code or one of its barcodes).
bool CodigoUsado(const QString& codigo25) {
  const QString v = Lit(vb::Trim(codigo25));
  QString sql = QStringLiteral("SELECT TOP 1 IDARTICULO FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) = ") + v;
  for (const char* c : {"CODIGOBARRA", "CODIGOBARRADUN", "CODIGOBARRA1", "CODIGOBARRA2", "CODIGOBARRA3", "CODIGOBARRA4"})
    sql += QStringLiteral(" OR LTRIM(RTRIM(") + QString::fromLatin1(c) + QStringLiteral(")) = ") + v;
  ado::Recordset rs;
  Db().AbrirRecordset(sql, rs);
  const bool hay = rs.State() != 0 && !rs.Eof();
  Db().CierraRecordset(rs);
  return hay;
}

// The installations that number barcodes: the saved row's barcode becomes the text of its own
// number ("id") in code form, also over a barcode the operator typed; the window shows it.
void BarraAutomatica(ArticuloVentana& a, const QString& codigo25) {
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT ID FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + Lit(codigo25), rs);
  const QString id = rs.State() != 0 && !rs.Eof() ? vb::Trim(Campo(rs, QStringLiteral("ID"))) : QString();
  Db().CierraRecordset(rs);
  if (id.isEmpty()) return;
  const QString barra = util::CodigoSQL(id, 25);
  const QString error = Ejecuta(QStringLiteral("UPDATE V_MA_ARTICULOS SET CODIGOBARRA = ") + Lit(barra) +
                                QStringLiteral(" WHERE IDARTICULO = ") + Lit(codigo25));
  if (error.isEmpty()) a.Codigo = vb::Trim(barra);
  else Aviso(error);
}

}  // namespace

// ---------------------------------------------------------------- price

ResultadoPrecio CalculaPrecioVenta(const QString& campo, bool desdeUtilidad, const DatosPrecio& d) {
  ResultadoPrecio r;
  QString nombre = campo;
  if (vb::Igual(nombre, "UTL_P1")) nombre = QStringLiteral("Precio");
  vb::Currency tasa = d.TasaIVA;
  if (tasa == vb::Currency()) tasa = util::TextoAImporte(CfgT("PIVA"));
  const bool conIva = !d.Exento && d.MaestroConIva;
  const double factor = tasa.ToDouble() / 100.0 + 1.0;
  const auto precioDesdeCosto = [&] {
    vb::Currency precio = d.Costo + vb::Currency::FromDouble((d.Utilidad * d.Costo).ToDouble() / 100.0);
    if (conIva) precio = vb::Currency::FromDouble(factor * precio.ToDouble());
    r.CambiaPrecio = true;
    r.TextoPrecio = vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(precio)), ModGlobal::kDecimalesConfigurados));
    r.PrecioAnterior = precio;
  };
  if (desdeUtilidad) {
    if (d.Utilidad <= vb::Currency()) return r;
    precioDesdeCosto();
    return r;
  }
  if (vb::Igual(nombre, "Costo")) {
    if (d.Utilidad > vb::Currency()) precioDesdeCosto();
    return r;
  }
  if (!vb::Igual(nombre, "Precio")) return r;
  vb::Currency precio = d.Precio;
  if (conIva) precio = vb::Currency::FromDouble(precio.ToDouble() / factor);
  vb::Currency utilidad;
  if (d.Costo != vb::Currency())
    utilidad = vb::Currency::FromDouble((precio * 100).ToDouble() / d.Costo.ToDouble() - 100.0);
  utilidad = util::TextoAImporte(
      vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(utilidad)), ModGlobal::kDecimalesConfigurados)));
  r.CambiaUtilidad = true;
  r.TextoUtilidad = d.Costo < precio ? vb::CStr(vb::Variant(utilidad)) : QStringLiteral("0");
  return r;
}

// ---------------------------------------------------------------- lookup codes

QString CodigoLibreSerie(const QString& tabla, const QString& columna) {
  enum Tipo { kBlanco, kDigito, kLetra };
  const auto consulta = [&](QChar s, Tipo tipo) -> QString {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS Maximo From ") + tabla +
                            QStringLiteral(" WHERE (SUBSTRING(") + columna + QStringLiteral(", 1, 1) = '") + s + QStringLiteral("') "),
                        rs);
    if (rs.State() == 0 || rs.Eof()) {
      Db().CierraRecordset(rs);
      return QString();
    }
    const vb::Variant maximo = rs.Fields(QStringLiteral("Maximo")).Value();
    Db().CierraRecordset(rs);
    QString codigo;
    if (maximo.IsNull() || vb::Trim(util::TextoCampo(maximo)).isEmpty()) {
      if (tipo == kLetra) codigo = QString(s) + QStringLiteral("1");
      else if (tipo == kDigito) codigo = QString(s) + QStringLiteral("000");
    } else {
      const QString texto = util::TextoCampo(maximo);
      if (tipo == kBlanco)
        codigo = QStringLiteral(" ") + QStringLiteral("%1").arg(static_cast<qint64>(vb::Val(texto)) + 1, 3, 10, QLatin1Char('0'));
      else if (tipo == kDigito)
        codigo = QString::number(static_cast<qint64>(vb::Val(texto)) + 1);
      else
        codigo = QString(s) + QString::number(static_cast<qint64>(vb::Val(vb::Trim(texto.mid(1)))) + 1);
    }
    return codigo.size() > 4 ? QString() : codigo;
  };
  QString codigo = consulta(QLatin1Char(' '), kBlanco);
  if (!codigo.isEmpty()) return codigo;
  for (char d = '1'; d <= '9'; ++d) {
    codigo = consulta(QLatin1Char(d), kDigito);
    if (!codigo.isEmpty() && codigo.at(0) == QLatin1Char(d)) return codigo;
  }
  for (const char* letras : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"}) {
    for (const char* l = letras; *l; ++l) {
      codigo = consulta(QLatin1Char(*l), kLetra);
      if (codigo.isEmpty()) continue;
      codigo = codigo.left(1) + QStringLiteral("%1").arg(static_cast<qint64>(vb::Val(codigo.mid(1))), 3, 10, QLatin1Char('0'));
      if (codigo.size() <= 4) return codigo;
    }
  }
  return QString();
}

namespace {

QString Sexo(const QString& d) {
  const QString t = d.toUpper();
  const auto en = [&](std::initializer_list<const char*> l) {
    for (const char* x : l)
      if (t == QLatin1String(x)) return true;
    return false;
  };
  if (en({"M", "MASCULINO", "MAN", "MEN"})) return QStringLiteral("M");
  if (en({"F", "FEMENINO", "FEMALE", ""})) return QStringLiteral("F");
  if (en({"D", "DERECHO", "DERECHA"})) return QStringLiteral("D");
  if (en({"I", "IZQUIERDO", "IZQUIERDA"})) return QStringLiteral("I");
  return QStringLiteral("U");
}

// A written row read back: the insert's error, or a message when the row is not there (a text
// cut by the database counts as not written).
bool Inserta(const QString& sentencia, const QString& tabla, const QString& columna, const QString& codigo,
             QString* error) {
  QString e = Ejecuta(sentencia);
  if (e.isEmpty() && !Existe(tabla, codigo, columna))
    e = QStringLiteral("No se pudo grabar el codigo ") + vb::Trim(codigo) + QStringLiteral(" en ") + tabla;
  if (e.isEmpty()) return true;
  if (error) *error = e;
  return false;
}

QString ColorTalle(const QString& tipo, const QString& nombre, QString* error) {
  const QString n = vb::Trim(nombre);
  if (n.isEmpty()) return QString();
  const QString prefijo = vb::Igual(tipo, "Color") ? QStringLiteral("COLOR_ART_") : QStringLiteral("TALLE_ART_");
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE VALOR = ") + Lit(n) + QStringLiteral(" AND CLAVE LIKE '") +
                          prefijo + QStringLiteral("%'"),
                      rs);
  if (rs.State() != 0 && !rs.Eof()) {
    const QString codigo = Campo(rs, QStringLiteral("Descripcion"));
    Db().CierraRecordset(rs);
    return codigo;
  }
  Db().CierraRecordset(rs);
  Db().AbrirRecordset(QStringLiteral("SELECT MAX(DESCRIPCION) AS Maximo From TA_CONFIGURACION WHERE CLAVE LIKE '") + prefijo +
                          QStringLiteral("%' "),
                      rs);
  qint64 numero = 1;
  if (rs.State() != 0 && !rs.Eof()) {
    const vb::Variant m = rs.Fields(QStringLiteral("Maximo")).Value();
    if (!m.IsNull() && !vb::Trim(util::TextoCampo(m)).isEmpty())
      numero = static_cast<qint64>(vb::Val(vb::Trim(util::TextoCampo(m)))) + 1;
  }
  Db().CierraRecordset(rs);
  const QString codigo = QString::number(numero).rightJustified(25, QLatin1Char(' '));
  const QString error1 = Ejecuta(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('DATOS', ") +
                                 Lit(prefijo + n) + QStringLiteral(", ") + Lit(n) + QStringLiteral(", ") + Lit(codigo) +
                                 QStringLiteral(")"));
  if (!error1.isEmpty()) {
    if (error) *error = error1;
    return QString();
  }
  return codigo;
}

QString Familia(const QString& tabla, QString& descripcion, QString* error) {
  QString padre, codigo;
  const QStringList niveles = descripcion.isEmpty() ? QStringList() : descripcion.split(QChar(0xFF));
  for (int i = 0; i < niveles.size(); ++i) {
    const QString nivel = vb::Trim(niveles[i]);
    if (nivel.isEmpty()) continue;
    descripcion = nivel;
    const int ancho = 2 * (i + 1);
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE Descripcion = ") + Lit(nivel) +
                            QStringLiteral(" AND LEN(LTRIM(RTRIM(idfamilia))) = ") + QString::number(ancho),
                        rs);
    if (rs.State() != 0 && !rs.Eof()) {
      codigo = vb::Trim(Campo(rs, QStringLiteral("IdFamilia")));
      Db().CierraRecordset(rs);
      padre = codigo;
      continue;
    }
    Db().CierraRecordset(rs);
    QString sql = QStringLiteral("SELECT MAX(Idfamilia) AS Maximo From ") + tabla + QStringLiteral(" WHERE ");
    if (!padre.isEmpty())
      sql += QStringLiteral("SUBSTRING(idfamilia, 1, ") + QString::number(padre.size()) + QStringLiteral(") = ") + Lit(padre) +
             QStringLiteral(" AND ");
    sql += QStringLiteral("LEN(LTRIM(RTRIM(Idfamilia))) = ") + QString::number(ancho);
    Db().AbrirRecordset(sql, rs);
    qint64 numero = 1;
    if (rs.State() != 0 && !rs.Eof()) {
      const vb::Variant m = rs.Fields(QStringLiteral("Maximo")).Value();
      if (!m.IsNull() && !vb::Trim(util::TextoCampo(m)).isEmpty())
        numero = static_cast<qint64>(vb::Val(vb::Trim(util::TextoCampo(m)).mid(padre.size()))) + 1;
    }
    Db().CierraRecordset(rs);
    codigo = padre + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
    if (codigo.size() != ancho) {
      if (error) *error = QStringLiteral("No hay mas codigos libres de familia para ") + nivel;
      return QString();
    }
    if (!Inserta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (idfamilia, descripcion) VALUES (") + Lit(codigo) +
                     QStringLiteral(", ") + Lit(nivel) + QStringLiteral(")"),
                 tabla, QStringLiteral("IdFamilia"), codigo, error))
      return QString();
    padre = codigo;
  }
  return codigo;
}

}  // namespace

QString ElCodigo(const QString& tipo, QString& descripcion, QString* error) {
  descripcion = SinComillas(descripcion);
  if (vb::Igual(tipo, "Sexo")) return Sexo(descripcion);
  if (vb::Igual(tipo, "Color") || vb::Igual(tipo, "Talle")) return ColorTalle(tipo, descripcion, error);
  if (vb::Igual(tipo, "v_ta_familias")) return Familia(tipo, descripcion, error);
  QString columna;
  if (vb::Igual(tipo, "v_ta_tipoarticulo")) columna = QStringLiteral("IdTipo");
  else if (vb::Igual(tipo, "v_ta_rubros")) columna = QStringLiteral("IdRubro");
  else if (vb::Igual(tipo, "v_ta_unidad")) columna = QStringLiteral("IdUnidad");
  else return QString();
  ado::Recordset rs;
  if (Db().ExisteEnTablaST(tipo, descripcion, QStringLiteral("descripcion"), &rs, vb::Variant(8), QString(), true)) {
    const QString codigo = Campo(rs, columna);
    Db().CierraRecordset(rs);
    return codigo;
  }
  Db().CierraRecordset(rs);
  QString codigo = CodigoLibreSerie(tipo, columna);
  if (codigo.isEmpty()) {
    if (error) *error = QStringLiteral("No hay codigos libres en ") + tipo + QStringLiteral(" para ") + descripcion;
    return QString();
  }
  if (!vb::Igual(columna, "IdTipo")) codigo = util::CodigoSQL(codigo, 4);
  if (!Inserta(QStringLiteral("insert into ") + tipo + QStringLiteral("(") + columna + QStringLiteral(",descripcion) values(") +
                   Lit(codigo) + QStringLiteral(",") + Lit(descripcion) + QStringLiteral(")"),
               tipo, columna, codigo, error))
    return QString();
  return codigo;
}

// ---------------------------------------------------------------- small rules

int LargoCodigo(const QString& tipoEan) {
  const int n = static_cast<int>(vb::Trim(tipoEan).count(QLatin1Char('C'), Qt::CaseInsensitive));
  return n > 0 ? n : 5;
}

QString CodigoBalanza(const QString& codigo, int largo) {
  const QString c = vb::Trim(codigo);
  bool ok = false;
  c.toLongLong(&ok);
  if (!ok) return c;
  return c.rightJustified(largo, QLatin1Char('0'));
}

// ---------------------------------------------------------------- saves

namespace {

// A save left after a failed step (Abort): nothing of it stays in an open transaction.
void Deshace() {
  data::IgnoraErrores([] {
    while (Db().gCnn.TransactionDepth() > 0) Db().gCnn.RollbackTrans();
  });
}

// The article row (and, with a list, its price row) of a new article, as one insert each.
QStringList SentenciasAlta(const ArticuloVentana& a, const QString& codigo, const Clases& clases, const QString& lista,
                           const QString& nombreLista, const QString& ahora) {
  const QString codigo25 = util::CodigoSQL(codigo, 25);
  const QString descripcion = vb::Trim(a.Descripcion);
  const bool mismaClase = !clases.proveedor.isEmpty() && vb::Igual(clases.proveedor, clases.venta);
  QStringList columnas, valores;
  const auto col = [&](const QString& c, const QString& v) {
    columnas << c;
    valores << v;
  };
  col(QStringLiteral("IdArticulo"), Lit(codigo25));
  col(QStringLiteral("DesdeTrigger"), QStringLiteral("0"));
  col(QStringLiteral("CodigoBarra"), Lit(util::CodigoSQL(vb::Trim(a.Codigo), 25)));
  col(QStringLiteral("Descripcion"), Lit(descripcion));
  col(QStringLiteral("IdUnidad"), Lit(a.IdUnidad));
  col(QStringLiteral("UsaSerie"), QStringLiteral("0"));
  col(QStringLiteral("UsaLote"), QStringLiteral("0"));
  col(QStringLiteral("Exento"), a.Exento ? QStringLiteral("1") : QStringLiteral("0"));
  col(QStringLiteral("Suspendido"), QStringLiteral("0"));
  col(QStringLiteral("Pesable"), a.Pesable ? QStringLiteral("1") : QStringLiteral("0"));
  col(QStringLiteral("idTipo"), Lit(a.IdTipo));
  col(QStringLiteral("idRubro"), Lit(a.IdRubro));
  col(QStringLiteral("fhultimocosto"), Lit(ahora));
  col(QStringLiteral("fhalta"), Lit(ahora));
  col(QStringLiteral("Costo"), Num(a.Costo));
  col(QStringLiteral("precio") + clases.venta, Num(a.Precio));
  // With equal classes the one column keeps the sale price.
  if (!clases.proveedor.isEmpty() && !mismaClase) col(QStringLiteral("precio") + clases.proveedor, Num(a.Costo));
  col(QStringLiteral("CuentaProveedor"), Lit(vb::Trim(a.CuentaProveedor)));
  col(QStringLiteral("CodigoArtProveedor"), Lit(util::CodigoSQL(vb::Trim(a.CodigoArtProveedor), 25)));
  col(QStringLiteral("RutaImagen"), Lit(vb::Trim(a.RutaImagen)));
  QStringList sentencias{QString()};
  sentencias << QStringLiteral("INSERT INTO V_MA_ARTICULOS (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                    valores.join(QLatin1Char(',')) + QStringLiteral(")");
  if (!lista.isEmpty()) {
    columnas.clear();
    valores.clear();
    col(QStringLiteral("IDLISTA"), Lit(util::CodigoSQL(lista, 4)));
    col(QStringLiteral("DESDETRIGGER"), QStringLiteral("0"));
    col(QStringLiteral("descripcionarticulo"), Lit(descripcion));
    col(QStringLiteral("IdArticulo"), Lit(codigo25));
    col(QStringLiteral("ConIVA"), QStringLiteral("1"));
    col(QStringLiteral("TipoLista"), Lit(QStringLiteral("V")));
    col(QStringLiteral("Nombre"), Lit(nombreLista));
    col(QStringLiteral("Costo"), Num(a.Costo));
    col(QStringLiteral("Utilidad"), Num(a.Utl_P1));
    const QString columnaCosto = QStringLiteral("Precio") + clases.proveedor;
    const QString columnaVenta = QStringLiteral("PRECIO") + clases.venta;
    if (!vb::Igual(columnaCosto, columnaVenta)) col(columnaCosto, Num(a.Costo));
    col(columnaVenta, Num(a.Precio));
    sentencias << QStringLiteral("INSERT INTO V_MA_PRECIOS (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                      valores.join(QLatin1Char(',')) + QStringLiteral(")");
  }
  sentencias << QString();
  return sentencias;
}

}  // namespace

ResultadoGrabacion AltaArticulos(ArticuloVentana& a, int largoCodigo, const DespuesDeGrabar& despues) {
  ResultadoGrabacion r;
  ui::Operador& op = ui::Operador::Actual();
  Clases clases;
  QString barra, descripcion, codigo, lista, nombreLista, ahora;
  bool existente = false;
  const std::array<Consulta, 3> consultas = ConsultasDe(a);
  // A failed step goes to the common error dialog: Retry runs it again, Ignore goes on, Abort
  // ends the save as failed, with nothing left of it in an open transaction.
  const data::Manejador comun = ModGlobal::ManejadorError(QStringLiteral("AltaArticulos"));
  const data::Manejador manejador = [&](const data::ErrorCapturado& e, int paso) {
    const data::Tras t = comun(e, paso);
    if (t == data::Tras::Salir) Deshace();
    return t;
  };
  const data::FinPasos fin = data::CorrerPasos(
      {[&] {
         clases = LeeClases();
         barra = vb::Trim(a.Codigo);
         descripcion = vb::Trim(a.Descripcion);
         return true;
       },
       [&] {
         // An article with the typed barcode (or, without one, the typed description) is updated.
         const QString tabla = QStringLiteral("V_MA_ARTICULOS");
         existente = !barra.isEmpty() ? Existe(tabla, barra, QStringLiteral("codigobarra"))
                                      : Existe(tabla, descripcion, QStringLiteral("DESCRIPCION"));
         if (!existente) return true;
         a.IdArticulo = vb::Trim(util::TextoCampo(Db().DatosTabla(tabla, barra.isEmpty() ? descripcion : barra,
                                                                  QStringLiteral("IDARTICULO"),
                                                                  barra.isEmpty() ? QStringLiteral("DESCRIPCION")
                                                                                  : QStringLiteral("codigobarra"))));
         return false;
       },
       [&] {
         codigo = vb::Trim(ModGlobal::BuscaCodigoLibre(0));
         if (codigo.isEmpty()) {
           op.MsgBox(QStringLiteral("No se pudo obtener un codigo libre para el articulo nuevo. No se grabo.\r\n\r\nDetalle: ") +
                         ModGlobal::Estado().ErrorCodigoLibre,
                     ui::vbExclamation, QStringLiteral("Aviso al operador"));
           r.HayError = true;
           return false;
         }
         a.IdArticulo = codigo;
         return true;
       },
       [&] {
         if (!CodigoUsado(util::CodigoSQL(codigo, 25))) return true;
         op.MsgBox(QStringLiteral("Error al obtener el nuevo codigo ") + util::CodigoSQL(codigo, 25) +
                       QStringLiteral("\r\nNo se pudo dar de alta automaticamente"),
                   ui::vbCritical, QStringLiteral("Atención"));
         r.HayError = true;
         return false;
       },
       [&] {
         // Lookup codes and rows, each statement alone.
         if (!CodigosDeConsultas(consultas, true)) {
           r.HayError = true;
           return false;
         }
         if (vb::Trim(a.IdUnidad).isEmpty()) a.IdUnidad = QStringLiteral("UD");
         if (a.DescUnidad.isEmpty()) a.DescUnidad = QStringLiteral("UNIDAD");
         return true;
       },
       [&] {
         FilasDeConsultas(consultas);
         for (QString* c : {&a.IdRubro, &a.IdTipo, &a.IdUnidad}) *c = util::CodigoSQL(*c, 4);
         return true;
       },
       [&] {
         if (a.Pesable && barra.isEmpty()) a.Codigo = CodigoBalanza(codigo, largoCodigo);
         lista = ListaDeVenta();
         nombreLista = lista.isEmpty() ? QString() : NombreLista(lista);
         ahora = QDateTime(ModGlobal::FechaServidor()).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
         return true;
       },
       [&] {
         // The article row, the scale barcode and the price row in one transaction; a code
         // another workstation took meanwhile moves on to the next free one.
         for (int reintentos = 0;; ++reintentos) {
           QStringList sentencias = SentenciasAlta(a, codigo, clases, lista, nombreLista, ahora);
           bool fallido = false;
           long nro = 0;
           QString script, texto;
           ModGlobal::GActualizarDatoScript(sentencias, fallido, nro, false, false, script, texto, false);
           if (!fallido) break;
           if (ado::native::IsDuplicateKey(nro) && reintentos < 5) {
             const QString siguiente = vb::Trim(ModGlobal::BuscaCodigoLibre(vb::Val(codigo)));
             if (!siguiente.isEmpty()) {
               codigo = siguiente;
               a.IdArticulo = codigo;
               if (a.Pesable && barra.isEmpty()) a.Codigo = CodigoBalanza(codigo, largoCodigo);
               continue;
             }
           }
           op.MsgBox(texto.isEmpty() ? QStringLiteral("No se pudo grabar el articulo") : texto, ui::vbOKOnly);
           r.HayError = true;
           if (a.Pesable && barra.isEmpty()) a.Codigo.clear();
           return false;
         }
         if (!lista.isEmpty()) r.ListaPrecio = lista;
         r.Escrito = true;
         r.CodArtNuevo = codigo;
         return true;
       },
       [&] {
         if (r.Escrito && despues) despues(a, codigo);
         return true;
       }},
      manejador);
  if (existente) return ActualizarDatos(a, largoCodigo, despues);
  if (fin == data::FinPasos::Abandonados) r.HayError = true;
  return r;
}

ResultadoGrabacion ActualizarDatos(ArticuloVentana& a, int largoCodigo, const DespuesDeGrabar& despues) {
  ResultadoGrabacion r;
  r.Existente = true;
  Clases clases;
  QString codigo, codigo25, lista;
  QStringList sentencias{QString()};
  ModGlobal::ListaCamposSQL campos;
  const std::array<Consulta, 3> consultas = ConsultasDe(a);
  // The field the explanation of a failure names: the code until the field list, the price after.
  QString campoError = QStringLiteral("IdArticulo");
  const auto agrega = [&](const QString& columna, QString valor, const char* tipo, bool primero = false) {
    ModGlobal::AgregaCampo(campos, columna, valor, QString::fromLatin1(tipo), primero);
  };
  // A failed step is explained (conversion, null, duplicate key) or goes to the common error
  // dialog: Retry runs it again, Ignore goes on, anything else ends the save as failed.
  const data::Manejador manejador = [&](const data::ErrorCapturado& e, int) {
    const short respuesta = ModGlobal::MensajeErrorGrabacion(e.Lib(), campoError);
    if (respuesta == ui::vbRetry) return data::Tras::Reintentar;
    if (respuesta == ui::vbIgnore) return data::Tras::Seguir;
    r.HayError = true;
    Deshace();
    return data::Tras::Salir;
  };
  data::CorrerPasos(
      {[&] {
         clases = LeeClases();
         codigo = vb::Trim(a.IdArticulo);
         codigo25 = util::CodigoSQL(codigo, 25);
         return true;
       },
       [&] {
         // The descriptions decide the codes.
         if (!CodigosDeConsultas(consultas, false)) {
           r.HayError = true;
           return false;
         }
         if (vb::Trim(a.IdUnidad).isEmpty()) {
           a.IdUnidad = QStringLiteral("UD");
           a.DescUnidad = QStringLiteral("UNIDAD");
         }
         for (QString* c : {&a.IdRubro, &a.IdTipo, &a.IdUnidad}) *c = util::CodigoSQL(*c, 4);
         return true;
       },
       [&] {
         FilasDeConsultas(consultas);
         if (a.Pesable && vb::Trim(a.Codigo).isEmpty()) a.Codigo = CodigoBalanza(codigo, largoCodigo);
         return true;
       },
       [&] {
         const bool mismaClase = !clases.proveedor.isEmpty() && vb::Igual(clases.proveedor, clases.venta);
         sentencias = QStringList{QString()};
         agrega(QStringLiteral("IdArticulo"), codigo25, "'", true);
         agrega(QStringLiteral("Descripcion"), vb::Trim(a.Descripcion), "'");
         agrega(QStringLiteral("Precio") + clases.venta, vb::Trim(a.Precio), "@");
         agrega(QStringLiteral("IdUnidad"), a.IdUnidad, "'");
         agrega(QStringLiteral("IdRubro"), a.IdRubro, "'");
         agrega(QStringLiteral("IdTipo"), a.IdTipo, "'");
         agrega(QStringLiteral("IdFamilia"), vb::Trim(a.IdFamilia), "'");
         if (!clases.proveedor.isEmpty() && !mismaClase)
           agrega(QStringLiteral("Precio") + clases.proveedor, vb::Trim(a.Costo), "@");
         agrega(QStringLiteral("Costo"), vb::Trim(a.Costo), "@");
         agrega(QStringLiteral("CodigoBarra"), util::CodigoSQL(vb::Trim(a.Codigo), 25), "'");
         agrega(QStringLiteral("TasaIVA"), vb::Trim(a.TasaIVA), "@");
         agrega(QStringLiteral("CodigoArtProveedor"), util::CodigoSQL(vb::Trim(a.CodigoArtProveedor), 25), "'");
         agrega(QStringLiteral("CuentaProveedor"), vb::Trim(a.CuentaProveedor), "'");
         agrega(QStringLiteral("RutaImagen"), vb::Trim(a.RutaImagen), "'");
         agrega(QStringLiteral("Exento"), a.Exento ? QStringLiteral("1") : QStringLiteral("0"), "@");
         agrega(QStringLiteral("Pesable"), a.Pesable ? QStringLiteral("1") : QStringLiteral("0"), "@");
         agrega(QStringLiteral("DESDETRIGGER"), QStringLiteral("0"), "@");
         QString condicion = QStringLiteral("IdArticulo = ") + Lit(codigo25);
         ModGlobal::ArmaSentenciaSQL(campos, sentencias, QStringLiteral("v_ma_articulos"), true, condicion);
         campoError = QStringLiteral("Precio");
         return true;
       },
       [&] {
         lista = ListaDeVenta();
         r.ListaPrecio = lista;
         if (lista.isEmpty()) return true;
         const bool mismaClase = !clases.proveedor.isEmpty() && vb::Igual(clases.proveedor, clases.venta);
         const QString lista4 = util::CodigoSQL(lista, 4);
         ado::Recordset rs;
         Db().AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_PRECIOS WHERE IDLISTA = ") + Lit(lista4) +
                                 QStringLiteral(" AND IDARTICULO = ") + Lit(codigo25),
                             rs);
         const bool hay = rs.State() != 0 && !rs.Eof();
         Db().CierraRecordset(rs);
         const QString precio = vb::CStr(vb::Variant(util::TextoAImporte(a.Precio)));
         const QString columnaVenta = QStringLiteral("PRECIO") + clases.venta;
         if (hay) {
           agrega(columnaVenta, precio, "@", true);
           agrega(QStringLiteral("IDMONEDA"), QStringLiteral("   1"), "'");
           agrega(QStringLiteral("Costo"), vb::Trim(a.Costo), "@");
           if (!clases.proveedor.isEmpty() && !mismaClase)
             agrega(QStringLiteral("Precio") + clases.proveedor, vb::Trim(a.Costo), "@");
           agrega(QStringLiteral("DESDETRIGGER"), QStringLiteral("0"), "@");
           agrega(QStringLiteral("TIPOLISTA"), QStringLiteral("V"), "'");
           agrega(QStringLiteral("UTILIDAD"), vb::Trim(a.Utl_P1), "@");
           agrega(QStringLiteral("DESCRIPCIONARTICULO"), a.Descripcion, "'");
           agrega(QStringLiteral("RUBRO"), a.IdRubro, "'");
           agrega(QStringLiteral("Idunidad"), a.IdUnidad, "'");
           QString cond = QStringLiteral("IdArticulo = ") + Lit(codigo25) + QStringLiteral(" AND IDLISTA = ") + Lit(lista4);
           ModGlobal::ArmaSentenciaSQL(campos, sentencias, QStringLiteral("V_MA_PRECIOS"), true, cond);
         } else {
           agrega(QStringLiteral("IDLISTA"), lista4, "'", true);
           agrega(QStringLiteral("NOMBRE"), NombreLista(lista), "'");
           agrega(QStringLiteral("IDARTICULO"), codigo25, "'");
           agrega(QStringLiteral("COSTO"), vb::CStr(vb::Variant(util::TextoAImporte(a.Costo))), "@");
           agrega(columnaVenta, precio, "@");
           agrega(QStringLiteral("UTILIDAD"), vb::Trim(a.Utl_P1), "@");
           agrega(QStringLiteral("IDMONEDA"), QStringLiteral("   1"), "'");
           agrega(QStringLiteral("DESDETRIGGER"), QStringLiteral("0"), "@");
           agrega(QStringLiteral("TIPOLISTA"), QStringLiteral("V"), "'");
           agrega(QStringLiteral("DESCRIPCIONARTICULO"), a.Descripcion, "'");
           agrega(QStringLiteral("RUBRO"), a.IdRubro, "'");
           agrega(QStringLiteral("Idunidad"), a.IdUnidad, "'");
           QString sinCondicion;
           ModGlobal::ArmaSentenciaSQL(campos, sentencias, QStringLiteral("V_MA_PRECIOS"), false, sinCondicion);
         }
         return true;
       },
       [&] {
         // The article row and its price row commit together or not at all.
         bool fallido = false;
         long nro = 0;
         ModGlobal::GActualizarDatoScript(sentencias, fallido, nro);
         r.HayError = fallido;
         if (fallido) return false;
         r.Escrito = true;
         r.CodArtNuevo = codigo;
         return true;
       },
       [&] {
         if (despues) despues(a, codigo);
         return true;
       },
       [&] {
         if (CfgSi("CodigoBarraAutomatico")) BarraAutomatica(a, codigo25);
         return true;
       }},
      manejador);
  return r;
}

}  // namespace articles

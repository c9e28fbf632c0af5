// The rules of an article line that the article cells of the field validation run: the article in
// the header's price list, the exemptions of a line (proforma descriptions, exempt by law), the
// checks of a typed article (blocked for sales, a lot or series article repeated, the price class
// of the user), the size and colour variants, the measures of a lumber-yard article, the lot's
// dispatch data, the cigarette article's internal tax, the customer's earlier discount; the mark
// of a refused article cell and the letter of the lines.
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <functional>

#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

using vb::Igual;

// A yes/no text of a record field read with the default; Null reads as "".
bool SiNo(ado::Recordset& rs, const char* campo, bool predeterminado) {
  return ModGlobal::ValorBooleano(maestros::Campo(rs, QString::fromLatin1(campo)), predeterminado);
}

}  // namespace

bool FrmMvVentas::EsCampoArticulo(const QString& Campo) {
  static const char* const kCampos[] = {"IDARTICULO", "CANTIDAD",  "PorcDtoArticulo", "ARTIMPORTE", "Importe_Ud",
                                        "Impuestos",  "ITC",       "LARGO",           "Espesor",    "Ancho"};
  for (const char* c : kCampos) {
    if (Igual(Campo, c)) return true;
  }
  return false;
}

void FrmMvVentas::MarcaFilaRechazada(const QString& NombreCampo, const QString& Mensaje) {
  if (!MSFlexGrid2) return;
  if (!Igual(NombreCampo, "IDARTICULO") && !Igual(NombreCampo, "IDUNIDAD") && !Igual(NombreCampo, "CANTIDAD")) return;
  if (!(ChkCodigoBarra->isChecked() || Comprobante.CargaSilenciosa)) return;
  const int fila = MSFlexGrid2->Row();
  if (fila < 1 || fila >= MSFlexGrid2->Rows()) return;
  MSFlexGrid2->SetCellFontBold(true);
  MSFlexGrid2->SetTextMatrix(fila, C::Descripcion, Mensaje);
  QApplication::beep();
}

QString FrmMvVentas::LetraLineas(const QString& CondicionIvaCliente, bool Efectiva) {
  const QString letra = ast::LetraComprobante(Comprobante.CondIvaEmpresa, CondicionIvaCliente);
  return Efectiva ? LetraEfectiva(letra) : letra;
}

QString FrmMvVentas::ListaDeArticulosValidada() {
  const QString base = FNTC();
  const bool conLista = base == QLatin1String("FC") || base == QLatin1String("NC") || base == QLatin1String("ND");
  if (!conLista && (Inicio.PuedeModificarLista || Inicio.EsDevolucionProveedores)) return QString();
  return vb::Trim(TextoCampo(QStringLiteral("IDLISTA")));
}

QString FrmMvVentas::ConsultaArticuloEnLista(data::DB_Dll& db, const QString& Codigo, const QString& Lista) {
  return QStringLiteral("SELECT IDARTICULO FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO = ") +
         db.SQLValue(util::CodigoSQL(Codigo, 25)) + QStringLiteral(" AND IDLISTA = ") +
         db.SQLValue(util::CodigoSQL(Lista, 4)) + QStringLiteral(" AND TIPOLISTA = 'V'");
}

QString FrmMvVentas::ConsultaArticulosEnLista(data::DB_Dll& db, const QStringList& Codigos, const QString& Lista) {
  QStringList claves;
  for (const QString& c : Codigos) claves << db.SQLValue(util::CodigoSQL(c, 25));
  return QStringLiteral("SELECT IDARTICULO FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO IN (") +
         claves.join(QStringLiteral(", ")) + QStringLiteral(") AND IDLISTA = ") + db.SQLValue(util::CodigoSQL(Lista, 4)) +
         QStringLiteral(" AND TIPOLISTA = 'V'");
}

QString FrmMvVentas::ConsultaVariantesTalle(data::DB_Dll& db, const QString& IdArticulo) {
  return QStringLiteral("SELECT IDARTICULO FROM v_ma_articulos WHERE LTRIM(idarticulo) LIKE ") +
         db.SQLValue(util::EscapaLike(vb::Trim(IdArticulo)) + QStringLiteral("|%")) + QStringLiteral(" AND TalleDefault <> ''");
}

namespace {

// The trimmed codes, each once.
QStringList ClavesVariantes(const QStringList& Codigos) { return util::DistintosSinBlancos(Codigos); }

}  // namespace

QString FrmMvVentas::ConsultaVariantesTalles(const QStringList& Codigos) {
  if (ClavesVariantes(Codigos).isEmpty()) return QString();
  // Every article with a size and a "|" in its code, matched to the families here: one test of
  // each row, where a test of each row against every family's prefix costs the engines (a
  // case-insensitive LIKE each) far more than the rows themselves.
  return QStringLiteral("SELECT IDARTICULO FROM v_ma_articulos WHERE TalleDefault <> '' AND idarticulo LIKE '%|%'");
}

QSet<QString> FrmMvVentas::LeeVariantesTalle(const QStringList& Codigos) {
  QSet<QString> con;
  const QStringList claves = ClavesVariantes(Codigos);
  if (claves.isEmpty()) return con;
  // The families by their codes as compared (letter case aside).
  QHash<QString, QStringList> familias;
  for (const QString& c : claves) familias[c.toCaseFolded()] << c;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaVariantesTalles(claves), rs);
  while (maestros::HayFila(rs)) {
    // A variant of each family whose code and "|" its code begins with.
    const QString variante = vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO")));
    for (qsizetype barra = variante.indexOf(QLatin1Char('|')); barra >= 0;
         barra = variante.indexOf(QLatin1Char('|'), barra + 1)) {
      const auto f = familias.constFind(variante.left(barra).toCaseFolded());
      if (f == familias.cend()) continue;
      for (const QString& c : *f) con.insert(c);
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return con;
}

bool FrmMvVentas::ArticuloEnLista(const QString& Codigo, QString& Mensaje) {
  const QString lista = ListaDeArticulosValidada();
  if (lista.isEmpty()) return true;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaArticuloEnLista(db, Codigo, lista), rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  if (hay) return true;
  CeldaEscrita();
  txtEdit2->clear();
  Mensaje = QStringLiteral("El Articulo (") + vb::Trim(Codigo) + QStringLiteral(") informado no existe en la lista de precios (") +
            lista + QStringLiteral(") especificada");
  Comprobante.ErrorValidacion = true;
  return false;
}

// ---- exemptions of a line

void FrmMvVentas::AsignaIvaProformaEspecial(int Linea, const QString& DescripAbrev) {
  if (Comprobante.FacturacionEspecialEnCurso) return;
  const QString base = FNTC();
  if (base != QLatin1String("FP") && base != QLatin1String("NCFP")) return;
  const QString d = vb::Trim(DescripAbrev);
  if (Igual(d, "PROFORMA")) {
    MSFlexGrid2->SetTextMatrix(Linea, C::AuxEsExento, QStringLiteral("1"));
  } else if (d.length() > 8 && d.startsWith(QLatin1String("PROFORMA"), Qt::CaseInsensitive)) {
    MSFlexGrid2->SetTextMatrix(Linea, C::IVA, d.mid(8));
  } else if (base == QLatin1String("FP") && !Comprobante.RobaIvaProforma) {
    MSFlexGrid2->SetTextMatrix(Linea, C::IVA, QStringLiteral("0"));
  }
}

void FrmMvVentas::ExentoPorLey(int Linea, const QString& Procedencia, const QString& CondicionIva) {
  if (Comprobante.FacturacionEspecialEnCurso) return;
  const QString k = vb::Trim(CondicionIva);
  const bool exentoLey = Igual(vb::Trim(Procedencia), "EXENTO LEY");
  if (k == QLatin1String("3") || k == QLatin1String("5")) {
    if (exentoLey) MSFlexGrid2->SetTextMatrix(Linea, C::AuxEsExento, QStringLiteral("1"));
    return;
  }
  if (k != QLatin1String("1") || !exentoLey) return;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT clave FROM TA_CONFIGURACION WHERE clave = ") +
                      db.SQLValue(QStringLiteral("IVACERO_") + vb::Trim(TXTFIELDS[0]->text())),
                  rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  if (hay) MSFlexGrid2->SetTextMatrix(Linea, C::AuxEsExento, QStringLiteral("1"));
}

// ---- checks of a typed article

void FrmMvVentas::CampoValida6(ado::Recordset& Registro, QString& Mensaje, const QString& Codigo, int& FilaRepetida) {
  if (Inicio.EsEnvioRepuesto || Inicio.EsEnvioMantenimiento) return;
  const int fila = MSFlexGrid2->Row();
  const vb::Variant bloqueado = Registro.Fields(QStringLiteral("SUSPENDIDOV")).Value();
  if (!bloqueado.IsNull() && SiNo(Registro, "SUSPENDIDOV", true)) {
    const bool cantidadCero = util::TextoAImporte(MSFlexGrid2->TextMatrix(fila, C::Cantidad)) == vb::Currency();
    if (!(Comprobante.RecalculandoLineas && cantidadCero)) {
      Comprobante.ErrorValidacion = true;
      Mensaje = QStringLiteral("El codigo ") + Codigo + QStringLiteral(" informado se encuentra bloqueado para ventas.") +
                QStringLiteral("\r\n") + QStringLiteral("Para usarlo debe habilitarlo desde el maestro de articulos.");
      return;
    }
  }
  const vb::Variant serie = Registro.Fields(QStringLiteral("UsaSerie")).Value();
  const vb::Variant lote = Registro.Fields(QStringLiteral("UsaLote")).Value();
  if (!serie.IsNull() && !lote.IsNull() && (SiNo(Registro, "UsaSerie", true) || SiNo(Registro, "UsaLote", true))) {
    std::int32_t encontrada = 0;
    if (gCmnCpte().ArticuloRepetido(*MSFlexGrid2, vb::Trim(Codigo), fila, encontrada)) {
      FilaRepetida = encontrada;
      Comprobante.ErrorValidacion = true;
      Mensaje = QStringLiteral("No Puede Repetirse un Articulo que Use Lote o Serie");
      return;
    }
  }
  if (!ValidaClasePRe(TextoCampo(QStringLiteral("CLASEPR")))) {
    Mensaje = QStringLiteral("No esta habilitado a usar esta clase de precio");
    Comprobante.ErrorValidacion = true;
  }
}

bool FrmMvVentas::verificaTalle(const QString& IdArticulo) {
  int fila = MSFlexGrid2->Row();
  bool resultado = false;
  const auto paso = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception&) {
      // The size matrix never refuses: a step that fails is skipped and the next one runs.
    }
  };
  bool hayVariantes = false;
  // The check's read of the voucher's articles with variants answers for this one.
  if (Validacion.ConVariantesTalle) {
    hayVariantes = Validacion.ConVariantesTalle->contains(vb::Trim(IdArticulo));
  } else {
    paso([&] {
      data::DB_Dll& db = maestros::Principal();
      ado::Recordset rs;
      maestros::Abrir(db, ConsultaVariantesTalle(db, IdArticulo), rs);
      hayVariantes = maestros::HayFila(rs);
      db.CierraRecordset(rs);
    });
  }
  if (!hayVariantes) return false;
  ResultadoTalles talles;
  paso([&] {
    talles = ServiciosArticulo::Actual().FrmSexoTalleColor(util::TextoANumero(TextoEditorArticulos()), IdArticulo,
                                                          vb::Trim(TextoCampo(QStringLiteral("IdDeposito"))));
  });
  if (talles.Aceptado) {
    paso([&] { MSFlexGrid2->SetRow(fila); });
    if (talles.CantidadCero) {
      paso([&] {
        CeldaEscrita();
        txtEdit2->setText(QStringLiteral("0"));
        MSFlexGrid2->SetTextMatrix(fila, C::Cantidad, QStringLiteral("0"));
      });
    } else {
      for (const auto& [codigo, cantidad] : talles.Variantes) {
        if (util::TextoAImporte(cantidad) <= vb::Currency()) continue;
        paso([&] {
          if (MSFlexGrid2->Row() >= MSFlexGrid2->Rows() - 1) MSFlexGrid2->SetRows(MSFlexGrid2->Rows() + 1);
          MSFlexGrid2->SetTextMatrix(fila, C::Codigo, codigo);
          MSFlexGrid2->SetRow(fila);
          MSFlexGrid2->SetCol(C::Codigo);
          CeldaEscrita();
          gCmnCpte().TextPropiedades(EditorDe(txtEdit2), C::Codigo);
          txtEdit2->setText(codigo);
          CampoValida(txtEdit2);
        });
        paso([&] { MSFlexGrid2->SetTextMatrix(fila, C::Cantidad, cantidad); });
        resultado = true;
        ++fila;
      }
    }
  }
  paso([&] {
    if (MSFlexGrid2->Row() >= MSFlexGrid2->Rows() - 1) MSFlexGrid2->SetRows(MSFlexGrid2->Rows() + 1);
  });
  return resultado;
}

void FrmMvVentas::CampoValida4(ado::Recordset& Registro) {
  const int fila = MSFlexGrid2->Row();
  const QString m = vb::Trim(maestros::Campo(Registro, QStringLiteral("pidemedidas")));
  MSFlexGrid2->SetTextMatrix(fila, C::PideMedidas,
                             m.isEmpty() ? QStringLiteral("0")
                                         : (ModGlobal::ValorBooleano(m, true) ? QStringLiteral("1") : QStringLiteral("0")));
  const auto color = [&](int columna, ui::OleColor c) {
    MSFlexGrid2->SetRow(fila);
    MSFlexGrid2->SetCol(columna);
    MSFlexGrid2->SetCellForeColor(c);
  };
  constexpr ui::OleColor kBlanco = 0xFFFFFF;
  constexpr ui::OleColor kNegro = 0;
  if (MSFlexGrid2->TextMatrix(fila, C::PideMedidas) != QLatin1String("1")) {
    color(C::Espesor, kBlanco);
    color(C::Ancho, kBlanco);
    color(C::AuxCoeficiente, kBlanco);
    return;
  }
  MSFlexGrid2->SetTextMatrix(fila, C::Espesor, maestros::Campo(Registro, QStringLiteral("Espesor")));
  MSFlexGrid2->SetTextMatrix(fila, C::Ancho, maestros::Campo(Registro, QStringLiteral("Ancho")));
  MSFlexGrid2->SetTextMatrix(fila, C::AuxCoeficiente, maestros::Campo(Registro, QStringLiteral("Largo")));
  color(C::Espesor, kNegro);
  color(C::Ancho, kNegro);
  const QString unidad = vb::Trim(MSFlexGrid2->TextMatrix(fila, C::UD));
  const auto& s = ModGlobal::Estado();
  const bool muestraLargo = unidad.compare(vb::Trim(s.MadTiras), Qt::CaseInsensitive) == 0 ||
                            unidad.compare(vb::Trim(s.MadHojas), Qt::CaseInsensitive) == 0;
  color(C::AuxCoeficiente, muestraLargo ? kNegro : kBlanco);
}

void FrmMvVentas::ValidaLoteIngreso(const QString& TcLinea, QString& Despacho, QString& Origen, QString& Aduana) {
  const QString lotes = vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), C::AuxNroLote));
  if (Igual(vb::Trim(TcLinea), "FC") && !lotes.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El lote de este producto es ") +
                                      MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), C::AuxNroLote)
                                          .replace(QChar(0xFF), QLatin1Char('|')),
                                  ui::vbInformation | ui::vbOKCancel, QStringLiteral("Atencion"));
    return;
  }
  if (ChkLote->isChecked() || vb::Trim(Despacho).isEmpty()) {
    ServiciosArticulo::Actual().FrmDespacho(Despacho, Origen, Aduana);
  }
}

void FrmMvVentas::EspecialCigarrillo(const QString& Precio) {
  const QString cigarrillo = vb::Trim(Inicio.CodigoCigarrillo);
  const int fila = MSFlexGrid2->Row();
  const QString codigo = vb::Trim(MSFlexGrid2->TextMatrix(fila, C::Codigo));
  if (cigarrillo.isEmpty() || codigo.isEmpty() || codigo.compare(cigarrillo, Qt::CaseInsensitive) != 0) return;
  if (!util::EsNumero(Precio)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  const vb::Currency n = util::TextoAImporte(Precio) / 1.054;
  const vb::Currency t = n * 68.1 / 100.0;
  MSFlexGrid2->SetTextMatrix(fila, C::Impuestos,
                             vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(t)), ModGlobal::kDecimalesConfigurados)));
}

// ---- the customer's earlier discount

void FrmMvVentas::establecerDescuento(const QString& IdArticulo) {
  if (!Comprobante.DescuentoPorArticulos) return;
  const double d = validaDescuentoArticulo(IdArticulo);
  if (d == 0) return;
  MSFlexGrid2->SetTextMatrix(MSFlexGrid2->Row(), C::PorcDto, vb::CStr(vb::Variant(d)));
}

double FrmMvVentas::validaDescuentoArticulo(const QString& IdArticulo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(
      db,
      QStringLiteral("SELECT TOP 1 V_MV_Cpte.TC, V_MV_Cpte.IDCOMPROBANTE, V_MV_Cpte.FECHA, V_MV_CpteInsumos.IDARTICULO, "
                     "V_MV_CpteInsumos.PorcDto, V_MV_Cpte.Cuenta FROM V_MV_Cpte LEFT OUTER JOIN V_MV_CpteInsumos ON "
                     "V_MV_Cpte.TC = V_MV_CpteInsumos.TC AND V_MV_Cpte.IDCOMPROBANTE = V_MV_CpteInsumos.IDCOMPROBANTE AND "
                     "V_MV_Cpte.IDCOMPLEMENTO = V_MV_CpteInsumos.IDCOMPLEMENTO WHERE V_MV_Cpte.CUENTA = ") +
          db.SQLValue(vb::Trim(TXTFIELDS[0]->text())) + QStringLiteral(" AND V_MV_CpteInsumos.IDARTICULO = ") +
          db.SQLValue(util::CodigoSQL(IdArticulo, 25)) +
          QStringLiteral(" AND V_MV_CpteInsumos.PORCDTO <> 0 ORDER BY V_MV_Cpte.FECHA, V_MV_CpteInsumos.ID DESC"),
      rs);
  const double d = maestros::HayFila(rs) ? util::TextoANumero(maestros::Campo(rs, QStringLiteral("PorcDto"))) : 0;
  db.CierraRecordset(rs);
  return d;
}

}  // namespace voucher

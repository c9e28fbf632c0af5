// FrmMvVentas: the point of sale, letter and next number of the voucher being entered and whether
// the operator may change them; the points of sale of proformas and electronic vouchers; the
// offer to move a stored voucher out of the way of the electronic service's number; the reload
// of the stored voucher the header cursor stands on.
#include <optional>

#include <QLabel>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "platform/ado/Errors.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::IgualSinBlancos;

// The numeric value of a point-of-sale or number text in `ancho` digits ("3" -> "0003").
QString Digitos(const QString& texto, int ancho) {
  return QString::number(static_cast<qint64>(util::TextoANumero(vb::Trim(texto)))).rightJustified(ancho, QLatin1Char('0'));
}

// The read of column `columna` of the type's first book (the row of V_TA_CPTE whose CODIGO is
// `codigo`, lowest TALONARIO first).
QString ConsultaDeTipo(data::DB_Dll& db, const QString& codigo, const QString& columna, const QString& condicion = QString()) {
  return QStringLiteral("SELECT TOP 1 ") + columna + QStringLiteral(" AS VALOR FROM V_TA_CPTE WHERE CODIGO = ") +
         db.SQLValue(vb::Trim(codigo)) + (condicion.isEmpty() ? QString() : QStringLiteral(" AND ") + condicion) +
         QStringLiteral(" ORDER BY TALONARIO");
}

// The type's letters as the number reads them: with the unit in the window, those of the unit's
// books.
QString ConsultaLetrasDeTipo(data::DB_Dll& db, const QString& codigo, const QString& unidad) {
  return unidad.isEmpty() ? ConsultaDeTipo(db, codigo, QStringLiteral("LETRAS"))
                          : ConsultaDeTipo(db, codigo, QStringLiteral("LETRAS"),
                                           QStringLiteral("UNEGOCIO = ") + db.SQLValue(util::CodigoSQL(unidad)));
}

// Whether the operator may change the type's number (its switch).
QString ConsultaModificaNumeracion(data::DB_Dll& db, const QString& codigo) {
  return QStringLiteral("SELECT MODIFICANUMERACION FROM V_TA_CPTE WHERE CODIGO = ") + db.SQLValue(codigo) +
         QStringLiteral(" ORDER BY TALONARIO");
}

// The VALOR a read of ConsultaDeTipo gives, trimmed; "" without a row.
QString ValorDeTipo(data::DB_Dll& db, const QString& consulta) {
  ado::Recordset rs;
  db.AbrirRecordset(consulta, rs);
  QString valor;
  if (rs.State() == ado::adStateOpen && !rs.Eof()) valor = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("VALOR")).Value()));
  db.CierraRecordset(rs);
  return valor;
}

// The text of column `columna` of the type's first book, trimmed; "" without a row.
QString DeTipo(data::DB_Dll& db, const QString& codigo, const QString& columna, const QString& condicion = QString()) {
  return ValorDeTipo(db, ConsultaDeTipo(db, codigo, columna, condicion));
}

// The column of the type's first book as the type's books read once answer it: while the main
// connection's read memo is on (the window's load, a save) every book comes from the one read of
// them all that the numbering makes too (ast::ConsultaLibrosDeLaGrabacion), answered again from
// the memo; the code compared as the server compares texts. With `letra`, the first book whose
// letters hold it (letter case aside), as "Letras LIKE '%x%'" finds it. `leido` is false when the
// memo is off or the read gave no such column: the caller asks the table. With `unidad`, only the
// books of that business unit ("UNEGOCIO = x"; an empty one, the books of no unit: "UNEGOCIO = ''
// OR UNEGOCIO IS NULL"), compared as the server compares texts.
struct DeLosLibros {
  bool leido = false;
  bool hayFila = false;
  QString valor;  // trimmed
};

DeLosLibros DeLibros(data::DB_Dll& db, const QString& codigo, const QString& columna, const QString& letra = QString(),
                     const std::optional<QString>& unidad = std::nullopt) {
  DeLosLibros r;
  if (!db.gCnn.ReadMemo()) return r;
  ado::Recordset rs;
  db.AbrirRecordset(ast::ConsultaLibrosDeLaGrabacion(), rs);
  if (rs.State() != ado::adStateOpen) return r;
  bool conColumnas = false, conUnidad = false;
  for (int i = 0; i < rs.Fields().Count(); ++i) {
    if (rs.Fields(i).Name().compare(columna, Qt::CaseInsensitive) == 0) conColumnas = true;
    if (rs.Fields(i).Name().compare(QLatin1String("UNEGOCIO"), Qt::CaseInsensitive) == 0) conUnidad = true;
  }
  if (unidad && !conUnidad) conColumnas = false;
  const QString buscado = vb::RTrim(vb::Trim(codigo));
  for (; conColumnas && !rs.Eof(); rs.MoveNext()) {
    if (!vb::Igual(vb::RTrim(util::TextoCampo(rs.Fields(QStringLiteral("CODIGO")).Value())), buscado)) continue;
    if (!letra.isEmpty() &&
        !util::TextoCampo(rs.Fields(QStringLiteral("LETRAS")).Value()).contains(letra, Qt::CaseInsensitive)) {
      continue;
    }
    if (unidad && !vb::Igual(vb::RTrim(util::TextoCampo(rs.Fields(QStringLiteral("UNEGOCIO")).Value())), vb::RTrim(*unidad))) {
      continue;
    }
    r.hayFila = true;
    r.valor = vb::Trim(util::TextoCampo(rs.Fields(columna).Value()));
    break;
  }
  r.leido = conColumnas;
  db.CierraRecordset(rs);
  return r;
}

// DeTipo, answered from the books read once when they are.
QString DeTipoLeido(data::DB_Dll& db, const QString& codigo, const QString& columna, const QString& letra = QString()) {
  const DeLosLibros l = DeLibros(db, codigo, columna, letra);
  if (l.leido) return l.valor;
  return DeTipo(db, codigo, columna,
                letra.isEmpty() ? QString()
                                : QStringLiteral("Letras LIKE ") + db.SQLValue(QStringLiteral("%") + letra + QStringLiteral("%")));
}

}  // namespace

// ---- the number of the voucher being entered -------------------------------------------------

// How many times a renumbering reads the books again while the number they give proves stored
// and their counter keeps moving (other workstations storing the next numbers meanwhile).
constexpr int kRelecturasDelLibro = 20;

void FrmMvVentas::AsignarNumeroComprobante(bool Reasignar) {
  auto& sesion = ModGlobal::Estado();
  data::DB_Dll& db = sesion.DbDllPrincipal();
  if (!db.gOpenFlag) return;
  // A number found taken is replaced from the books and the vouchers as they are now: during a
  // save the books were read at its start, and their counter may name a number stored since (the
  // highest stored plus one would then move past numbers still free).
  std::optional<ado::ReadMemoPause> ahora;
  if (Reasignar) ahora.emplace(db.gCnn);
  // The reads of a proposed number go ahead with the check of its journal lines (delLibro); a
  // number moved on leaves its own unread, and they end with the renumbering.
  std::optional<ado::ReadAheadOnceScope> delNumero;
  if (Reasignar) delNumero.emplace(db.gCnn);
  QString base, condicion, letra, sucursal, numero;
  bool ultimoMasUno = false;
  const auto campo = [this](const char* dataField) -> QLineEdit& {
    QLineEdit* caja = CampoEncabezado(QString::fromLatin1(dataField));
    if (caja == nullptr) vb::Raise(424, QStringLiteral("AsignarNumeroComprobante"), QStringLiteral("Se requiere un objeto"));
    return *caja;
  };
  // The highest number stored for the type at the point of sale, plus one. The letter takes no
  // part: the number lies above every voucher of the type at that point of sale.
  const auto siguienteAlUltimo = [&] {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO From V_MV_CPTE WHERE TC = ") + db.SQLValue(base) +
                          QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4)= ") + db.SQLValue(sucursal),
                      rs);
    QString ultimo;
    if (rs.State() == ado::adStateOpen && !rs.Eof()) ultimo = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("ULTIMO")).Value()));
    db.CierraRecordset(rs);
    const qint64 nroUltimo = static_cast<qint64>(util::TextoANumero(ClaveComprobante::DeTexto(ultimo).Numero()));
    numero = ultimo.isEmpty() ? QStringLiteral("00000001") : Digitos(QString::number(nroUltimo + 1), 8);
  };
  // The read that tells whether a voucher of the type is stored under `id`.
  const auto consultaGuardado = [&](const QString& id) {
    return QStringLiteral("SELECT TC,IDCOMPROBANTE From V_MV_CPTE with(nolock) WHERE TC = ") + db.SQLValue(base) +
           QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(id);
  };
  const auto limpiaUnidad = [&] { sesion.UnidadNegocioActual = util::CodigoSQL(sesion.UnidadNegocioActual); };
  // The point of sale, number and letter the type's books give; false when every book is used up
  // (the operator was told: the header stays as it was).
  const auto delLibro = [&] {
    sucursal = vb::Trim(campo("SUCURSAL").text());
    QString tipo = base;
    // Only books that issue the letter are asked; when no book of the type issues it, the books
    // answer their own (a work order would otherwise keep a letter no book has).
    const QString sirve =
        vb::Trim(letra).isEmpty()
            ? DeTipo(db, base, QStringLiteral("CODIGO"),
                     QStringLiteral("Letras LIKE ") + db.SQLValue(QStringLiteral("%") + vb::Trim(letra) + QStringLiteral("%")))
            : DeTipoLeido(db, base, QStringLiteral("CODIGO"), vb::Trim(letra));
    QString pedida = sirve.isEmpty() ? QString() : QStringLiteral("*") + letra;
    bool modifica = false;
    // A renumbering reads next whether the number proposed is stored (below), with the check of
    // its journal lines. (The electronic point of sale of the station replaces the book's.)
    const bool otraSucursal = Inicio.ModoFacturaElectronica && !vb::Trim(Inicio.PuntoVentaElectronico).isEmpty();
    ast::LecturasDelNumero siguientes;
    if (Reasignar && !ultimoMasUno && !otraSucursal) {
      siguientes = [&](const QString& s, const QString& n, const QString& l) { return QStringList{consultaGuardado(s + n + l)}; };
    }
    ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, pedida, modifica, true, vb::Trim(campo("Fecha").text()),
                                 sesion.UnidadNegocioActual, Comprobante.EsComprobanteElectronico, nullptr, siguientes);
    letra = pedida;
    if (vb::Trim(numero).isEmpty()) return false;
    // In the electronic-invoice mode the header keeps the station's electronic point of sale.
    if (Inicio.ModoFacturaElectronica && !vb::Trim(Inicio.PuntoVentaElectronico).isEmpty()) {
      sucursal = vb::Trim(Inicio.PuntoVentaElectronico);
    }
    return true;
  };

  data::CorrerPasos(
      {
          [&] {
            limpiaUnidad();
            return true;
          },
          // A stored voucher being changed keeps its number; the operator may only correct it.
          [&] {
            if (!(Inicio.EsModificacionRemitos || Inicio.EsModificacionPedidos || Inicio.EsModificacionFacturas ||
                  Inicio.EsModificacionRecepcion)) {
              return true;
            }
            bool editable = true;
            NumerosEnabled(editable);
            return false;
          },
          [&] {
            condicion = vb::Trim(campo("CONDICIONIVA").text());
            base = FNTC();
            return !base.isEmpty();
          },
          // The letter: the VAT conditions' rule, then what the type's books allow.
          [&] {
            QString empresa = vb::Trim(Comprobante.CondIvaEmpresa);
            if (empresa.isEmpty()) empresa = vb::Trim(sesion.CondicionIvaEmpresa);
            letra = ast::LetraComprobante(empresa, condicion);
            if (letra == QLatin1String("B") && util::TextoANumero(condicion) == 7) letra = QStringLiteral("E");
            return true;
          },
          [&] {
            if (!vb::IgualAAlgunoSinBlancos(base, {"FC", "NC", "ND"})) return true;
            const QString unidad = vb::Trim(LblUneg->text());
            QString letras;
            if (unidad.isEmpty()) {
              letras = DeTipoLeido(db, base, QStringLiteral("LETRAS"));
            } else {
              // The unit's books first, then those of no unit.
              const DeLosLibros propios = DeLibros(db, base, QStringLiteral("LETRAS"), QString(), util::CodigoSQL(unidad));
              letras = propios.leido ? propios.valor : ValorDeTipo(db, ConsultaLetrasDeTipo(db, base, unidad));
              if (letras.isEmpty()) {
                const DeLosLibros comunes = DeLibros(db, base, QStringLiteral("LETRAS"), QString(), QString());
                letras = comunes.leido ? comunes.valor
                                       : DeTipo(db, base, QStringLiteral("LETRAS"),
                                                QStringLiteral("(UNEGOCIO = '' OR UNEGOCIO IS NULL)"));
              }
            }
            if (letras.isEmpty()) return true;
            if (letras.size() == 1) {
              letra = letras;
            } else if (letra == QLatin1String("A") && !letras.contains(QLatin1Char('A'), Qt::CaseInsensitive)) {
              if (letras.contains(QLatin1Char('M'), Qt::CaseInsensitive)) letra = QStringLiteral("M");
            } else if (letra.isEmpty() || !letras.contains(letra, Qt::CaseInsensitive)) {
              letra = letras.left(1);
            }
            return true;
          },
          [&] {
            if (!vb::IgualAAlgunoSinBlancos(base, {"RM", "NP", "TK", "FP"})) return true;
            const QString letras = DeTipoLeido(db, base, QStringLiteral("LETRAS"));
            letra = letras.isEmpty() ? QStringLiteral("X") : letras.left(1);
            if (Inicio.EsRemitoTR) letra = QStringLiteral("R");
            return true;
          },
          [&] {
            if (Inicio.EsRemitoTransferencia && CfgSiSinBlancos("RemitosTransferenciaX"))
              letra = QStringLiteral("X");
            return true;
          },
          // The point of sale: internal vouchers, electronic vouchers, proformas.
          [&] {
            if (vb::IgualAAlgunoSinBlancos(base, {"RM", "FP"}) && Comprobante.EsRemitoProformaContado) {
              sucursal = QStringLiteral("9999");
              letra = QStringLiteral("X");
              ultimoMasUno = true;
              return true;
            }
            if (Comprobante.EsComprobanteElectronico) {
              if (Comprobante.EsFacturaCreditoMiPyme) {
                if (!vb::Trim(Cfg("PV_eFacturaCredito")).isEmpty()) SucursalEFC();
              } else if (Comprobante.EsExportacionElectronica) {
                letra = QStringLiteral("E");
              } else {
                SucursalEFC();
              }
            }
            if (IgualSinBlancos(base, "FP")) LecturasDeCabecera().SucursalFP();
            return true;
          },
          // The number from the books, moved past the numbers already used.
          [&] {
            if (ultimoMasUno) return true;
            return delLibro();
          },
          // A voucher stored under the book's number: the book is read again, since another
          // workstation's save may have stored that number and moved the book's counter past it
          // between the two reads; only a book that still gives a stored number yields to the
          // highest stored number plus one.
          [&] {
            if (ultimoMasUno || !Reasignar) return true;
            const auto guardado = [&] {
              ado::Recordset rs;
              db.AbrirRecordset(consultaGuardado(sucursal + numero + letra), rs);
              const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
              db.CierraRecordset(rs);
              return hay;
            };
            for (int vez = 0; guardado(); ++vez) {
              const QString antes = sucursal + numero + letra;
              if (vez < kRelecturasDelLibro && !delLibro()) return false;
              if (vez == kRelecturasDelLibro || sucursal + numero + letra == antes) {
                ultimoMasUno = true;
                break;
              }
            }
            return true;
          },
          [&] {
            if (ultimoMasUno) siguienteAlUltimo();
            return true;
          },
          [&] {
            limpiaUnidad();
            campo("SUCURSAL").setText(Digitos(sucursal, 4));
            campo("NUMERO").setText(Digitos(numero, 8));
            campo("LETRA").setText(vb::Trim(letra));
            return true;
          },
          // Whether the operator may change the number: the type's own switch, read on the
          // connection itself.
          [&] {
            bool editable = false;
            if (const DeLosLibros l = DeLibros(db, base, QStringLiteral("MODIFICANUMERACION")); l.leido) {
              if (l.hayFila) editable = ModGlobal::ValorBooleano(l.valor, true);
              NumerosEnabled(editable);
              return true;
            }
            const ado::RecordsetPtr rs = db.gCnn.Execute(ConsultaModificaNumeracion(db, base));
            if (rs && rs->State() == ado::adStateOpen && !rs->Eof()) {
              editable = ModGlobal::ValorBooleano(vb::Trim(util::TextoCampo(rs->Fields(QStringLiteral("MODIFICANUMERACION")).Value())),
                                                  true);
            }
            NumerosEnabled(editable);
            return true;
          },
          // The deposit of an empty header: the type's, the seller's, the configured one.
          [&] {
            if (Comprobante.RecalculandoLineas) return true;
            QLineEdit& deposito = campo("IDDEPOSITO");
            if (!vb::Trim(deposito.text()).isEmpty()) return true;
            QString valor = DeTipoLeido(db, base, QStringLiteral("IdDeposito"));
            if (valor.isEmpty()) valor = vb::Trim(Cfg("DEPOSITODEFAULT"));
            deposito.setText(valor);
            return true;
          },
          [&] {
            if (Comprobante.RecalculandoLineas) return true;
            QLineEdit& deposito = campo("IDDEPOSITO");
            if (!vb::Trim(deposito.text()).isEmpty()) return true;
            const QString vendedor = vb::Trim(campo("IdVendedor").text());
            QString valor = vb::Trim(db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"), vendedor, QStringLiteral("IdDeposito"),
                                                   QStringLiteral("IdVendedor"))
                                         .AsString());
            if (valor.isEmpty()) valor = vb::Trim(Cfg("DEPOSITODEFAULT"));
            deposito.setText(valor);
            return true;
          },
          // A fiscal-printer build: the printer gives the number.
          [&] {
            if (ModGlobal::NombreEjecutable().startsWith(QLatin1String("FS"), Qt::CaseInsensitive) &&
                !Comprobante.EsComprobanteElectronico && vb::IgualAAlgunoSinBlancos(base, {"FC", "FC-C", "FC-R", "TK", "TKFC", "NC"}) &&
                Cabecera.DestinoFiscal) {
              campo("NUMERO").clear();
            }
            return true;
          },
      },
      ManejadorDb(QStringLiteral("AsignarNumeroComprobante")));
}

void FrmMvVentas::NumerosEnabled(bool& Habilitar) {
  for (const char* dataField : {"SUCURSAL", "NUMERO", "LETRA"}) {
    QLineEdit* caja = CampoEncabezado(QString::fromLatin1(dataField));
    if (caja == nullptr) vb::Raise(424, QStringLiteral("NumerosEnabled"), QStringLiteral("Se requiere un objeto"));
    caja->setEnabled(Habilitar);
  }
}

// ---- points of sale ---------------------------------------------------------------------------

void FrmMvVentas::SucursalEFC() {
  auto& sesion = ModGlobal::Estado();
  data::DB_Dll& db = sesion.DbDllPrincipal();
  const QString unidad = vb::Trim(LblUneg->text());
  QLineEdit* caja = CampoEncabezado(QStringLiteral("Sucursal"));
  // The business unit's own switch and point of sale; a failed read is shown by the access layer.
  const auto usaElectronica = [&] {
    return ModGlobal::ValorBooleano(
        vb::Trim(db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("Usaefc")).AsString()), false);
  };
  const auto pdvUnidad = [&] {
    return vb::Trim(db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("PDV")).AsString());
  };
  const auto elegida = [&] { return vb::Trim(Inicio.PuntoVentaElegido).isEmpty() ? Inicio.PuntoVentaCpte : Inicio.PuntoVentaElegido; };

  // 1. A business unit that issues electronic vouchers gives its own point of sale as stored.
  if (usaElectronica()) {
    Inicio.PuntoVentaFE = pdvUnidad();
    if (!Inicio.PuntoVentaFE.isEmpty()) {
      Inicio.PuntoVentaCpte = Inicio.PuntoVentaFE;
      Inicio.PuntoVentaCpte = elegida();
      if (caja) caja->setText(Inicio.PuntoVentaCpte);
      gCmnCpte().esElectronica = true;
      return;
    }
  }
  // Each call decides afresh: a point found for another kind of electronic voucher does not stay.
  Inicio.PuntoVentaFE.clear();
  // 2. The user's point of sale when it is one of the configured electronic ones.
  QString sucOT;
  data::IgnoraErrores([&] {  // an unreadable user row counts as no point of sale
    sucOT = vb::Trim(db.DatosTabla(QStringLiteral("TA_Usuarios"), sesion.UsuarioActual, QStringLiteral("SucOT"),
                                   QStringLiteral("Nombre"), vb::Variant(8), QString(), true, true)
                         .AsString());
  });
  if (util::TextoANumero(sucOT) > 0) {
    for (const char* clave : {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
      const QString valor = vb::Trim(Cfg(clave));
      if (!valor.isEmpty() && valor.compare(sucOT, Qt::CaseInsensitive) == 0) {
        Inicio.PuntoVentaFE = sucOT;
        break;
      }
    }
  }
  // 3. The general electronic point of sale.
  const QString general = vb::Trim(Cfg("PV_eFactura"));
  if (vb::Trim(Inicio.PuntoVentaFE).isEmpty()) Inicio.PuntoVentaFE = general;
  // 4. SME credit invoices have theirs; an ordinary voucher never takes it.
  const QString credito = vb::Trim(Cfg("PV_eFacturaCredito"));
  if (Comprobante.EsFacturaCreditoMiPyme) {
    if (!credito.isEmpty()) Inicio.PuntoVentaFE = credito;
  } else if (!credito.isEmpty() && credito == vb::Trim(Inicio.PuntoVentaFE)) {
    Inicio.PuntoVentaFE = general;
  }
  // 5. Export vouchers.
  if (Comprobante.EsExportacionElectronica) Inicio.PuntoVentaFE = vb::Trim(Cfg("PV_eFacturaExportacion"));
  // 6. The business unit as the last resort.
  if (vb::Trim(Inicio.PuntoVentaFE).isEmpty()) {
    if (!usaElectronica()) return;
    Inicio.PuntoVentaFE = pdvUnidad();
    if (Inicio.PuntoVentaFE.isEmpty()) return;
  }
  // 7. Four digits into the header.
  Inicio.PuntoVentaFE = Digitos(Inicio.PuntoVentaFE, 4);
  Inicio.PuntoVentaCpte = Inicio.PuntoVentaFE;
  Inicio.PuntoVentaCpte = elegida();
  if (!Inicio.EsModificacionFacturas && caja) caja->setText(Inicio.PuntoVentaCpte);
  gCmnCpte().esElectronica = true;
}

// ---- a stored voucher in the way of the electronic service's number ---------------------------

void FrmMvVentas::RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra) {
  const QString tipo = TC, sucursal = Sucursal, numero = Numero, letra = Letra;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::Operador& op = ui::Operador::Actual();
  // Only a voucher known to carry no authorisation may be moved: when the authorisation rows
  // cannot be read, nothing is offered.
  bool autorizado = false;
  try {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ") + db.SQLValue(tipo) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(sucursal + numero + letra),
                      rs);
    if (rs.State() != ado::adStateOpen) vb::Raise(ado::adErrObjectClosed, QStringLiteral("RenumeraPorElectronica"), QStringLiteral("Sin lectura"));
    autorizado = !rs.Eof();
    db.CierraRecordset(rs);
  } catch (const std::exception&) {  // unreadable: the operator is told and nothing is moved
    op.MsgBox(QStringLiteral("No se pudo verificar si el comprobante ") + tipo + QStringLiteral(" ") + sucursal +
                  QStringLiteral(" ") + numero + QStringLiteral(" ") + letra +
                  QStringLiteral(" tiene autorizacion electronica; no se lo renumera."),
              ui::vbExclamation, QStringLiteral("AVISO AL OPERADOR!"));
    return;
  }
  if (autorizado) return;
  // The new point of sale must fit the four digits of the key.
  QString nueva;
  if (sucursal.startsWith(QLatin1Char('0'))) {
    nueva = QStringLiteral("1") + Digitos(sucursal, 4).right(3);
  } else {
    const qint64 siguiente = static_cast<qint64>(util::TextoANumero(sucursal)) + 1;
    if (siguiente > 9999) {
      op.MsgBox(QStringLiteral("Atencion, el comprobante ") + tipo + QStringLiteral(" ") + sucursal + QStringLiteral(" ") +
                    numero + QStringLiteral(" ") + letra +
                    QStringLiteral(" ya se encuentra registrado y no puede renumerarse automaticamente: el punto de venta ") +
                    sucursal + QStringLiteral(" es el ultimo posible."),
                ui::vbExclamation, QStringLiteral("AVISO AL OPERADOR!"));
      return;
    }
    nueva = QString::number(siguiente);
  }
  const int respuesta =
      op.MsgBox(QStringLiteral("Atencion, el comprobante ") + tipo + QStringLiteral(" ") + sucursal + QStringLiteral(" ") +
                    numero + QStringLiteral(" ") + letra + QStringLiteral(" ya se encuentra registrado,") +
                    QStringLiteral("No podra continuar haste resolver este inconveniente, -Desea que el Sistema renumere "
                                   "automaticamente el comprobante existente, para poder utilizar el numero propuesto por la "
                                   "electronica...?"),
                ui::vbYesNo | ui::vbQuestion, QStringLiteral("AVISO AL OPERADOR!"));
  if (respuesta != ui::vbYes) return;
  data::IgnoraErrores([&] {  // the renumbering window reports its own outcome
    ServiciosValidacion::Actual().GeneraFacturaEnBaseAOtra(tipo, sucursal, numero, letra, nueva);
  });
}

// ---- the stored voucher the header cursor stands on -------------------------------------------

void FrmMvVentas::AsignarDatos() {
  ado::Recordset& rs = Inicio.RsCabeceraCpte;
  QString tc, id, complemento, origen;
  const auto texto = [&rs](const char* columna) {
    return util::TextoCampo(rs.Fields(QString::fromLatin1(columna)).Value());
  };
  data::CorrerPasos(
      {
          [&] {
            Comprobante.SaldoObtenido = QStringLiteral("No Obtenido");
            return true;
          },
          [&] {
            gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                                       &EditorDe(txtEdit3), obj(), QString(), nullptr);
            return true;
          },
          [&] {
            CargaAnchoColumnas();
            return true;
          },
          [&] { return rs.State() == ado::adStateOpen && !rs.Bof() && !rs.Eof(); },
          [&] {
            tc = vb::Trim(texto("TC"));
            id = vb::Trim(texto("idcomprobante"));
            complemento = vb::Trim(texto("IdComplemento"));
            origen = vb::Trim(texto("ComprobanteOrigen"));
            return true;
          },
          [&] {
            PoneCampo(QStringLiteral("Fecha"), texto("fecha"));
            return true;
          },
          [&] {
            util::LlenaPorCampo(TXTFIELDS, [&rs](const QString& nombre) -> std::optional<vb::Variant> {
              if (rs.Fields().IndexOf(nombre) < 0) return std::nullopt;
              return rs.Fields(nombre).Value();
            });
            return true;
          },
          [&] {
            PoneCampo(QStringLiteral("Nombre"), vb::Trim(texto("Nombre")));
            return true;
          },
          [&] {
            const ClaveComprobante clave = ClaveComprobante::DeTexto(id);
            PoneCampo(QStringLiteral("SUCURSAL"), clave.Sucursal());
            PoneCampo(QStringLiteral("NUMERO"), clave.Numero());
            PoneCampo(QStringLiteral("LETRA"), clave.Letra());
            return true;
          },
          [&] {
            std::int16_t reparto = 0;
            QString letraDestino;
            gCmnCpte().AsignarDatosComprobante(tc, id, complemento, *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, false, nullptr,
                                               false, QString(), reparto, false, FiltroLineas(), FNTC(), letraDestino, false,
                                               FiltroLineas());
            return true;
          },
      },
      ManejadorDb(QStringLiteral("Asignar Datos")));
  (void)origen;  // the header has no budget-number fields to show the source voucher in
}

}  // namespace voucher

// Article lines from a text file. The installation's layout ("ImportaMov") says where the code,
// the description and the quantity stand in each line; a purchase-order file ("OC_" and a long
// name) is read with its own layout (code, unit, quantity, separated by ","). Each line is looked
// up, written into a new last row of the article grid and confirmed through the article editor
// (PreguntasCarga::IngresaArticulo), so that the validation prices and checks it as if typed.
#include <QCoreApplication>
#include <QFile>
#include <optional>

#include "data/Cartel.h"
#include "data/Pasos.h"
#include "lookup/maestros/Articulos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ImportaMovimientos.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// The window's wait cursor for the time of the import, taken off on every way out.
struct Espera {
  explicit Espera(PreguntasCarga& p) : preguntas(p) { preguntas.CursorEspera(true); }
  ~Espera() { preguntas.CursorEspera(false); }
  PreguntasCarga& preguntas;
};

}  // namespace

void MotorCarga::ImportaTexto() {
  QString descripcionFormato, formato, separador;
  Stock::ObtieneFormatoImportacion(descripcionFormato, formato, separador);
  if (preguntas_.Pregunta(QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para ingresarlo a la grilla") +
                              QStringLiteral("\r\n") + descripcionFormato,
                          ui::vbYesNo, QStringLiteral("Atencion")) != ui::vbYes)
    return;

  const QString ruta = preguntas_.ArchivoAAbrir(QStringLiteral("Archivos de Texto|*.Txt;"), QStringLiteral("Buscar Archivos"));
  if (ruta.isEmpty()) return;  // the operator cancelled the dialog
  const bool ordenCompra = importacion::EsArchivoOrdenCompra(ruta);

  // Any failure other than a type mismatch goes to the common error routine; Retry and Ignore
  // run the failing step again, Abort leaves with the lines entered so far.
  // The progress notice, closed on every way out.
  std::optional<data::AvisoProgreso> aviso;
  const auto abre = [&] { aviso.emplace(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Importar"), true); };
  bool abandonado = false;
  auto manejador = [&](const data::ErrorCapturado& e, int) {
    if (e.numero == 13) return data::Tras::Seguir;
    const bool reabrir = aviso.has_value();
    aviso.reset();
    const short r = ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("Especial"));
    const data::Tras tras = data::TrasDeRespuesta(r, data::Tras::Reintentar);
    if (tras == data::Tras::Salir) {
      abandonado = true;
    } else if (reabrir) {
      abre();
    }
    return tras;
  };

  Espera cursor(preguntas_);
  abre();
  QStringList lineas;
  const bool leido = data::CorrerPaso(
      [&] {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly))
          throw vb::VbError(53, QStringLiteral("No se pudo abrir el archivo ") + ruta + QStringLiteral(": ") + archivo.errorString());
        lineas = importacion::LineasArchivo(archivo.readAll());
        return true;
      },
      manejador);
  if (!leido || abandonado) return;

  ui::FlexGrid& g = cpte_.Articulos;
  EstadoComprobante& comprobante = cpte_.Comprobante;
  ado::Recordset rsBusqueda;
  QStringList sinCantidad;
  int numeroLinea = 0;
  for (const QString& linea : lineas) {
    ++numeroLinea;
    ui::DoEvents();
    bool cancelado = false;
    if (aviso) aviso->Mostrar(cancelado, linea);
    if (cancelado) break;
    const bool seguir = data::CorrerPaso(
        [&] {
          const std::optional<importacion::LineaImportada> leida = importacion::LeeLinea(linea, formato, separador, ordenCompra);
          if (!leida) return true;
          importacion::LineaImportada l = *leida;
          if (l.codigo.isEmpty()) return true;
          if (!l.cantidadLeida) {
            sinCantidad << QStringLiteral("Linea ") + QString::number(numeroLinea) + QStringLiteral(": ") + l.codigo +
                               QStringLiteral(" (cantidad \"") + l.textoCantidad + QStringLiteral("\")");
            return true;
          }
          // Each line goes to a new last row: a line the validation left open (it still asks for
          // a price or a discount) stays as it is.
          if (!vb::Trim(g.TextMatrix(g.Rows() - 1, ColArticulos::Codigo)).isEmpty()) g.SetRows(g.Rows() + 1);
          const int fila = g.Rows() - 1;
          QString codigo = l.codigo, descripcion = l.descripcion, udBase, lote;
          bool porBarra = false;
          double cantidadCodigo = 0;
          vb::Currency importe;
          std::int16_t modo = 1;
          QString buscado = codigo;
          if (ModGlobal::ExisteArticulo(buscado, &rsBusqueda, true, porBarra, descripcion, QString(), udBase, QString(),
                                        cantidadCodigo, importe, lote, preguntas_.TipoComprobante(), modo)) {
            codigo = vb::Trim(util::TextoCampo(rsBusqueda.Fields(QStringLiteral("IdArticulo")).Value()));
            descripcion = util::DepuraTexto(util::TextoCampo(rsBusqueda.Fields(QStringLiteral("Descripcion")).Value()));
            if (cantidadCodigo != 0) l.cantidad = cantidadCodigo;
          }
          const QString textoCantidad = importacion::TextoCantidad(l.cantidad);
          g.SetTextMatrix(fila, ColArticulos::Codigo, codigo);
          g.SetTextMatrix(fila, ColArticulos::Descripcion, descripcion.trimmed());
          if (!l.unidad.isEmpty()) g.SetTextMatrix(fila, ColArticulos::UD, l.unidad);
          g.SetTextMatrix(fila, ColArticulos::Cantidad, textoCantidad);
          comprobante.CargandoLineas = true;
          const bool aceptado = preguntas_.IngresaArticulo(
              fila, codigo, l.cantidad == 0 ? QStringLiteral("1") : util::DepuraTexto(textoCantidad));
          comprobante.CargandoLineas = false;
          // A refused code is no line: its row is emptied for the next one.
          if (!aceptado) VaciaFilaRechazada(fila);
          ui::DoEvents();
          return true;
        },
        manejador);
    if (!seguir || abandonado) {
      comprobante.CargandoLineas = false;
      return;
    }
  }
  aviso.reset();
  QString mensaje = QStringLiteral("Proceso Completado!");
  if (!sinCantidad.isEmpty())
    mensaje += QStringLiteral("\r\n\r\nNo se ingresaron por no poder leer la cantidad:\r\n") + sinCantidad.join(QStringLiteral("\r\n"));
  preguntas_.Pregunta(mensaje, ui::vbOKOnly, QCoreApplication::applicationName());
}

}  // namespace voucher

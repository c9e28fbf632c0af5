#pragma once
// The values of the whole-voucher check before the save (the window's DatosValidos and its line
// pass): what the check hands to its line pass, the reads it learnt for the next one, the article
// cell it checks without writing the cell editor, and what the save reads after it.
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/vb/Currency.h"

namespace voucher {

// The values DatosValidos hands to its line pass, and what the save reads after it (an order
// below its base markup is saved blocked: Comprobante.BloqueadoPorMarkup; a line whose quantity
// differs from what its source line still owes: Entrega.QuedanPendientesEnOrigen).
struct EstadoValidacionComprobante {
  QString CondicionIvaCliente;
  bool ImprimeOrigenLote = false;
  vb::Currency MarkUpReal;              // the real markup of the row last checked
  int FilaRechazada = 0;                // the article row the check refused (0: none)
  int CampoRechazado = -1;              // the header box (TXTFIELDS index) it refused (-1: none)
  // The voucher's articles that have size variants, read at once by the check (trimmed codes;
  // nothing outside the check or when that read failed: each line then reads its own).
  std::optional<QSet<QString>> ConVariantesTalle;
  // The plain reads the last check made (ado::LearntReads), read ahead by the next one.
  QStringList LecturasAnteriores;
  // While the whole-voucher check walks the header (`AvisoFacturaAlFinal`): what the invoice a
  // credit note applies to has not been credited yet, left by the check of the applied invoice,
  // which the check compares with the note's total once that total is final (the header's later
  // boxes, the customer's VAT condition among them, still change it). Empty: no such invoice.
  bool AvisoFacturaAlFinal = false;
  std::optional<vb::Currency> AcreditableFactura;
  // An article cell the line pass checks without writing the cell editor: the text the editor
  // would hold (cut to its length) with the column's field and lookup table. Set for one
  // check of txtEdit2 at a time; null: the check reads the editor. Once anything writes the
  // editor itself during that check, the editor is read again (CeldaEscrita). The article
  // rule's write of the resolved code into the editor is kept in the cell instead (`Escrita`:
  // the editor, written, takes `Texto` with the column's properties), until anything else
  // writes or enters the editor.
  struct CeldaSinEditor {
    int Columna = -1;
    QString Texto, DataField, Tag;
    int Largo = 0;  // the editor's length for the column (0: none)
    bool Escrita = false;
  };
  CeldaSinEditor* Celda = nullptr;
  // The line pass runs: entering a cell of the article grid leaves the editor as it is, and
  // what it would have written is kept (EditorPendiente) for the end of the pass.
  bool RecorridoSinEditor = false;
  struct EstadoEditor {
    int Columna = -1;    // -1: nothing pending
    QString Texto;
    bool AlEntrar = false;  // as entering the cell writes it (text, then the column's properties)
  } EditorPendiente;
};

}  // namespace voucher

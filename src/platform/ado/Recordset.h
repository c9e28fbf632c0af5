#pragma once
// ado::Recordset: the rows of a query, ADO's Recordset with a client-side cursor. Opening reads
// the whole result into memory; moving is free in both directions whatever the cursor type
// asked for (the types asked for are read back as given).
//
// Position: BOF before the first row, EOF after the last; both are True on an empty result.
// Reading a field at BOF or EOF raises 3021.
//
// Updating (lock type other than adLockReadOnly, on a result of one table): AddNew, setting
// Fields("x").SetValue(...) and Update write an INSERT or UPDATE through the connection, with the
// values bound as parameters, never as text; the row is found by the table's primary key, or by
// every original value when the table has none. After AddNew + Update the identity column
// holds the generated value. Delete removes the current row from the table; the deleted row
// stays current (its fields raise 3021) until the next move. Moving off a row with changes
// updates it first, as ADO does; Close with changes pending raises 3219.
//
// Rows on demand (SetRowsOnDemand, asked before the opening): a recordset opened forward-only
// (adOpenForwardOnly) and read-only on a plain read, outside a transaction, holds one row at a
// time instead of the whole result, each row read from the engine as MoveNext reaches it
// (SQLite steps its statement, PostgreSQL sends the rows one by one); RecordCount is counted when
// it opens, AbsolutePosition is the row's number. Moving back (MovePrevious, MoveFirst past the
// first row, Move or AbsolutePosition backwards) raises 3251, as on ADO's forward-only cursor;
// MoveLast reads on to the last row. A read the memo answers, or one that cannot be streamed, is
// read whole as usual, and so behaves as any other recordset.
//
// Field values are vb::Variant, typed by the field's ADO type: integers as Long (Integer, Byte,
// LongLong for the small and big types), money as Currency, dates as Date, BIT as Boolean,
// texts as String, binaries as byte arrays, and Null for NULL.
#include <QString>
#include <memory>
#include <optional>

#include "platform/ado/Connection.h"
#include "platform/ado/Enums.h"
#include "platform/vb/Variant.h"

namespace ado {

struct RecordsetImpl;

// One column of the current row (a light handle: valid while its recordset lives).
class Field {
 public:
  QString Name() const;
  int Type() const;           // AdoType
  int DefinedSize() const;    // characters for texts, bytes for binaries, the type's size otherwise
  int ActualSize() const;     // length of the current value (0 for Null)
  int Precision() const;
  int NumericScale() const;
  int Attributes() const;     // adFldFixed 0x10, adFldIsNullable 0x20, adFldMayBeNull 0x40, adFldLong 0x80
  // The value in the current row (or in the row being edited or added). Raises 3021 at BOF/EOF.
  vb::Variant Value() const;
  // Sets the value in the row being edited (starting an edit of the current row when none is in
  // progress). The value is converted to the field's type (a text into a number or a date, under
  // the regional settings); one that does not convert raises 0x80040E21. Raises 3251 on a
  // read-only recordset.
  void SetValue(const vb::Variant& value);
  // ADO's chunked write of a long value: the first call of an edit (or of an added row) replaces
  // the field's value with the bytes (or the text) given, each further call of the same edit
  // appends to it, so that a value is written piece by piece and saved whole by Update. An empty
  // piece on a field still unset leaves it Null. Raises 3251 on a read-only recordset.
  void AppendChunk(const vb::Variant& data);
  // The value as read from the database (or as last written by Update).
  vb::Variant OriginalValue() const;

 private:
  friend class Fields;
  Field(RecordsetImpl* r, int index) : r_(r), index_(index) {}
  RecordsetImpl* r_;
  int index_;
};

class Fields {
 public:
  int Count() const;
  Field Item(int index) const;            // 3265 outside 0..Count-1
  Field Item(const QString& name) const;  // by name, without regard to case; 3265 when unknown
  Field operator[](int index) const { return Item(index); }
  Field operator[](const QString& name) const { return Item(name); }
  // Index of a field by name (-1 when none).
  int IndexOf(const QString& name) const;

 private:
  friend struct RecordsetImpl;
  explicit Fields(RecordsetImpl* r) : r_(r) {}
  RecordsetImpl* r_;
};

class Recordset {
 public:
  Recordset();
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;

  // Opens on a statement (SQL Server text), a table name (also with options adCmdTable) or a
  // stored procedure (options adCmdStoredProc). cursorType / lockType -1 keep the properties.
  // Raises 3705 when open, 3709 when the connection is closed, the provider's error otherwise.
  // A statement that returns no rows leaves the recordset closed.
  void Open(const QString& source, const Connection& activeConnection, int cursorType = adOpenUnspecified,
            int lockType = adLockUnspecified, int options = -1);
  // Opens on the ActiveConnection property.
  void Open(const QString& source, int cursorType = adOpenUnspecified, int lockType = adLockUnspecified,
            int options = -1);
  // Raises 3704 when closed and 3219 while an edit is pending.
  void Close();
  // Runs the source again.
  void Requery(int options = -1);

  int State() const;
  bool Bof() const;
  bool Eof() const;
  void MoveFirst();  // 3021 on an empty recordset
  void MoveLast();
  void MoveNext();      // 3021 at EOF
  void MovePrevious();  // 3021 at BOF
  void Move(int numRecords);
  // 1-based position; adPosBOF / adPosEOF at the ends. Setting it moves there (3001 outside).
  int AbsolutePosition() const;
  void SetAbsolutePosition(int position);
  int RecordCount() const;

  ado::Fields& Fields();
  Field Fields(const QString& name) { return Fields().Item(name); }
  Field Fields(int index) { return Fields().Item(index); }

  int CursorType() const;
  void SetCursorType(int type);  // 3705 while open
  int LockType() const;
  void SetLockType(int type);  // 3705 while open
  int CursorLocation() const;
  void SetCursorLocation(int location);
  // Rows read as they are asked for (see the header's note); false by default.
  void SetRowsOnDemand(bool on);
  bool RowsOnDemand() const;
  QString Source() const;
  std::optional<Connection> ActiveConnection() const;
  void SetActiveConnection(const Connection& connection);

  void AddNew();
  void Update();
  void CancelUpdate();
  void Delete(int affectRecords = adAffectCurrent);
  int EditMode() const;

 private:
  friend RecordsetPtr MakeRecordset(driver::ResultSet&& rows, const Connection* connection, const QString& source);
  std::unique_ptr<RecordsetImpl> d_;
};

}  // namespace ado

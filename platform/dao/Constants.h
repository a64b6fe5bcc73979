#pragma once
// The database layer's named constants: field data types, recordset types and options,
// field and index attributes, and the error numbers the layer raises.

namespace dao {

enum DataTypeEnum : int {
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,
  dbLong = 4,
  dbCurrency = 5,
  dbSingle = 6,
  dbDouble = 7,
  dbDate = 8,
  dbBinary = 9,
  dbText = 10,
  dbLongBinary = 11,
  dbMemo = 12,
  dbGUID = 15,
};

enum RecordsetTypeEnum : int {
  dbOpenDefault = -1,
  dbOpenTable = 1,
  dbOpenDynaset = 2,
  dbOpenSnapshot = 4,
  dbOpenForwardOnly = 8,
};

enum RecordsetOptionEnum : int {
  dbDenyWrite = 1,
  dbDenyRead = 2,
  dbReadOnly = 4,
  dbAppendOnly = 8,
  dbSeeChanges = 512,
  dbFailOnError = 128,
};

enum FieldAttributeEnum : int {
  dbFixedField = 1,
  dbVariableField = 2,
  dbAutoIncrField = 16,
  dbUpdatableField = 32,
};

// Options of CreateDatabase and CompactDatabase; accepted and otherwise ignored.
enum DatabaseTypeEnum : int {
  dbVersion10 = 1,
  dbEncrypt = 2,
  dbDecrypt = 4,
  dbVersion11 = 8,
  dbVersion20 = 16,
  dbVersion30 = 32,
  dbVersion40 = 64,
};
inline constexpr const char *dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

enum EditModeEnum : int { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

// How long a statement waits for a lock another program holds on its file before it is
// refused as the file in use (errFileInUse).
inline constexpr int kLockWaitMilliseconds = 5000;

// Error numbers raised as vbrt::RtError.
enum ErrorNumber : long {
  errReserved = 3000,
  errInvalidArgument = 3001,
  errTableExists = 3010,
  errObjectNotFound = 3011,
  errUpdateWithoutEdit = 3020,
  errNoCurrentRecord = 3021,
  errDuplicateKey = 3022,
  errFileNotFound = 3024,
  errReadOnly = 3027,
  errDiskIO = 3043,
  errDiskFull = 3026, // Not enough space on disk.
  errInvalidPath = 3044,
  errFileInUse = 3045,  // another program holds the file locked
  errTableInUse = 3211, // this program's own work still uses the table (no other program's lock)
  errNullKey = 3058,
  errTooFewParameters = 3061,
  errSyntax = 3075,
  errTableNotFound = 3078,
  errInvalidName = 3125,
  errFieldTooSmall = 3163,
  errFieldDefinedTwice = 3191,
  errDatabaseExists = 3204,
  errNoSuchIndex = 3015,
  errInvalidOperation = 3219,
  errNotSupported = 3251,
  errItemNotFound = 3265,
  errPrimaryKeyExists = 3283,
  errRequiredNull = 3314,
  errZeroLength = 3315,
  errUnrecognizedFormat = 3343,
  errAppendExists = 3367,
  errObjectInvalid = 3420,
  errConversion = 3421,
  errNumericOverflow = 3349,
};

} // namespace dao

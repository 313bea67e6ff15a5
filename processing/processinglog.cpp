/*
 * Defines the lcProcessing logging category that the header declares.
 */
#include "processing/processinglog.h"

Q_LOGGING_CATEGORY(lcProcessing, "zuvuzizov.processing")

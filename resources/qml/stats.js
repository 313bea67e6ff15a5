.pragma library
.import Stimulus 1.0 as Stimulus

// Population statistics of a list of numbers, computed by the back end so that the
// scenes and the summaries agree to the last digit.

function getArithmeticMean(values) {
    return Stimulus.Calibration.mean(values)
}

function getStandardDeviation(values) {
    return Stimulus.Calibration.standardDeviation(values)
}
